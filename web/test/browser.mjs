// Debian's Chromium driven by playwright-core, and the built page served on 127.0.0.1.
import {existsSync} from 'node:fs';
import {chromium} from 'playwright-core';
import {serve} from '../tools/serve.mjs';

export const kChromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function findChromium() {
  const candidates = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'];
  const found = candidates.find(p => p && existsSync(p));
  if (!found) throw new Error('no Chromium found (apt-get install chromium, or set CHROMIUM)');
  return found;
}

export async function openBrowser() {
  return chromium.launch({executablePath: findChromium(), headless: true, args: kChromiumFlags});
}

export async function serveSite(site) {
  const server = await serve(site, 0);
  return {server, url: `http://127.0.0.1:${server.address().port}/`};
}
