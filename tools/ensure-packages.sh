#!/usr/bin/env bash
# Installs the Debian packages of the named groups of tools/packages.txt (and any package
# named as it is) that are not installed yet, as root with apt-get; otherwise says which are
# missing and how to install them, and fails.
#   tools/ensure-packages.sh build window     groups
#   tools/ensure-packages.sh python3          a package by its own name
set -euo pipefail
list="$(dirname "$0")/packages.txt"
wanted=()
for name in "$@"; do
  line=$(grep -E "^${name}:" "$list" || true)
  if [[ -n $line ]]; then
    read -r -a group <<<"${line#*:}"
    wanted+=("${group[@]}")
  else
    wanted+=("$name")
  fi
done
missing=()
for p in "${wanted[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "missing Debian packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
