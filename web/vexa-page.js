// The page around the game: loads the WebAssembly core with a progress bar, lays a portrait
// canvas over the window at the device's pixel ratio (the game letterboxes itself in it),
// runs a frame of the game each animation frame, and carries taps, the back key, the page's
// visibility, sounds, links, shares and saves between the browser and the game.
// ?script=NAME plays scripts/NAME.play instead and prints its report.

import {Audio} from './audio.js';
import {Painter} from './painter.js';
import {Pictures} from './pictures.js';

const params = new URLSearchParams(location.search);
const canvas = document.getElementById('screen');
const loading = document.getElementById('loading');
const progressBar = document.getElementById('progress');
const loadingText = document.getElementById('loading-text');
const output = document.getElementById('output');

// What the tests and the benchmark read.
const stats = window.vexaStats = {
  start: performance.timeOrigin, loadedMs: 0, firstFrameMs: 0, readyMs: 0,
  frames: 0, frameWorkMs: [], frameGapMs: [], opened: [], shares: [], saveProblems: [],
};

function progress(share, text) {
  const percent = Math.round(Math.max(0, Math.min(1, share)) * 100);
  progressBar.style.width = `${percent}%`;
  loading.setAttribute('aria-valuenow', String(percent));
  if (text) loadingText.textContent = text;
}

// The build's content-hashed names: the core's and the page's own (in the page), the
// assets' (in asset-files.json, path to address); a site laid out by hand keeps plain names.
const siteFiles = JSON.parse(document.getElementById('site-files').textContent);
const named = name => siteFiles.names[name] || name;
let assetAddresses = {};
const addressOf = path => assetAddresses[path] || path;

// --- what the game calls (web/src/page.cpp) -------------------------------------------

const pictures = new Pictures();
const painter = new Painter(canvas, pictures);
const audio = new Audio();
let firstFramePictures = null;  // while loading: whether the frame's pictures are all in

const host = {
  paint(heap, at, count, upcoming) {
    firstFramePictures = painter.paint(heap, at, count, upcoming);
  },
  definePicture(id, name, url) { painter.definePicture(id, url && addressOf(url), name); },
  defineText(id, text) { painter.defineText(id, text); },
  audioPlay(voice, url, loop, volume) { audio.play(voice, addressOf(url), loop, volume); },
  audioStop(voice) { audio.stop(voice); },
  audioVolume(voice, volume) { audio.volume(voice, volume); },
  audioOneShot(url, volume) { audio.oneShot(addressOf(url), volume); },
  openAddress(address) {
    // The game checked it already; the page does too, as nothing else may reach a new tab.
    let url;
    try { url = new URL(address); } catch (e) { return; }
    if (url.protocol !== 'http:' && url.protocol !== 'https:') return;
    stats.opened.push(url.href);
    window.open(url.href, '_blank', 'noopener,noreferrer');
  },
  share(subject, text) {
    canvas.toBlob(blob => {
      if (!blob) return;
      const file = new File([blob], 'vexa.png', {type: 'image/png'});
      if (navigator.canShare && navigator.canShare({files: [file]})) {
        stats.shares.push({how: 'share', bytes: blob.size});
        navigator.share({files: [file], title: subject, text}).catch(() => {});
        return;
      }
      stats.shares.push({how: 'download', bytes: blob.size});
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = 'vexa.png';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  },
  capture(heap, at, width, height) {
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    const ctx = copy.getContext('2d');
    ctx.drawImage(canvas, 0, 0, width, height);
    const rgba = ctx.getImageData(0, 0, width, height).data;
    for (let i = 0, o = at; i < rgba.length; i += 4) {
      heap[o++] = rgba[i];
      heap[o++] = rgba[i + 1];
      heap[o++] = rgba[i + 2];
    }
    return true;
  },
  storageRead(name) {
    try { return localStorage.getItem(name); } catch (e) { return null; }
  },
  // A browser that keeps nothing for the page (storage blocked with its cookies) says so at
  // once, so the game can tell the player before they play.
  storageRefusal() {
    try {
      const probe = 'vexa.probe';
      localStorage.setItem(probe, '1');
      localStorage.removeItem(probe);
      return null;
    } catch (e) {
      return `${e.name || 'error'}: ${e.message || e}`;
    }
  },
  // A broken record is kept aside as it is, NUL bytes and all: it never leaves the page.
  storageCopy(from, to) {
    try {
      const text = localStorage.getItem(from);
      if (text === null) return `there is no record ${from}`;
      localStorage.setItem(to, text);
      return null;
    } catch (e) {
      stats.saveProblems.push(String(e.message || e));
      return `the browser does not keep it (${e.name || 'error'}: ${e.message || e})`;
    }
  },
  storageWrite(name, text) {
    try {
      localStorage.setItem(name, text);
      return null;
    } catch (e) {
      stats.saveProblems.push(String(e.message || e));
      return `the browser does not keep it (${e.name || 'error'}: ${e.message || e})`;
    }
  },
};

// --- start -----------------------------------------------------------------------------

// The wasm compiles while it downloads; its bytes and the data file's move the bar.
async function loadCore(printLine) {
  const got = {wasm: 0, data: 0}, total = {wasm: 0, data: 0};
  const moved = () => {
    const all = total.wasm + total.data;
    progress(all ? 0.8 * (got.wasm + got.data) / all : 0, 'Loading');
  };
  const counted = async (url, key) => {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    // The bytes read are the file's own; a compressed response's length is not.
    total[key] = siteFiles.sizes[url] ||
      (response.headers.get('content-encoding') ? 0 : Number(response.headers.get('content-length')) || 0);
    if (!response.body) return response;
    const [mine, counter] = response.body.tee();
    (async () => {
      const reader = counter.getReader();
      for (let r; !(r = await reader.read()).done;) { got[key] += r.value.length; moved(); }
    })();
    return new Response(mine, {headers: response.headers});
  };
  const wasm = counted(named('vexa-core.wasm'), 'wasm');
  const [data, listed] = await Promise.all([
    counted(named('vexa-core.data'), 'data').then(r => r.arrayBuffer()),
    fetch(named('asset-files.json')).then(r => r.json()),
  ]);
  // A list of paths, or each path with the address it is served at.
  const files = Array.isArray(listed) ? listed : Object.keys(listed);
  if (!Array.isArray(listed)) assetAddresses = listed;
  const core = await window.createVexaCore({
    vexaHost: host,
    instantiateWasm(imports, receive) {
      wasm.then(r => WebAssembly.instantiateStreaming(r, imports))
        .then(result => receive(result.instance, result.module))
        .catch(e => { loadingText.textContent = `The game cannot start: ${e.message || e}`; });
      return {};
    },
    getPreloadedPackage: () => data,
    print: printLine,
    // The game's log comes on stderr, its errors marked.
    printErr: line => (line.startsWith('[error]') ? console.error : console.log)(line),
  });
  // An empty stand-in for each file the site serves: the game finds pictures and clips in
  // its own file system by the desktop's rule and hands over their addresses.
  // (Each folder is made once: making one that exists throws, and throwing is slow.)
  const made = new Set();
  const empty = new Uint8Array(0);
  for (const path of files) {
    const at = path.lastIndexOf('/');
    const dir = `/${path.slice(0, at)}`;
    if (!made.has(dir)) {
      core.FS.mkdirTree(dir);
      made.add(dir);
    }
    core.FS.createDataFile(dir, path.slice(at + 1), empty, true, false, false);
  }
  stats.loadedMs = performance.now();
  return core;
}

async function runScript(name) {
  canvas.hidden = true;
  output.hidden = false;
  const lines = [];
  const core = await loadCore(line => { lines.push(line); output.textContent += `${line}\n`; });
  loading.classList.add('done');
  const file = `scripts/${name}.play`;
  const response = await fetch(file);
  const text = response.ok ? await response.text() : null;
  let failed = 1;
  if (text === null) {
    lines.push(`${file}: error: cannot read the script`, '0 passed, 1 failed');
    output.textContent = lines.join('\n');
  } else {
    failed = core.ccall('vexa_run_script', 'number', ['string', 'string'], [file, text]);
  }
  window.vexaScript = {done: true, failed, output: lines.join('\n')};
}

function fitCanvas(core) {
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(window.innerWidth * ratio));
  const height = Math.max(1, Math.round(window.innerHeight * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  core._vexa_resize(width, height);
}

// Before the title nothing answers the back key: back leaves the page there.
const kUnguardedScenes = new Set(['boot', 'splash']);
let guardBack = () => {};
const back = {guarded: false, leaving: false};

// The player quit: back in the history past the guard, to the page they came from. With
// nothing before it (opened on its own, or installed), the window closes where the browser
// allows it; else the screen says the game has ended.
function leave() {
  back.leaving = true;
  history.go(back.guarded ? -2 : -1);
  setTimeout(() => {
    window.close();
    canvas.hidden = true;
    loading.classList.remove('done');
    progressBar.parentElement.hidden = true;
    loadingText.textContent = 'The game has ended. You may close this page.';
  }, 700);
}


// Canvas pixels under a pointer event.
function canvasPoint(e) {
  const box = canvas.getBoundingClientRect();
  return [(e.clientX - box.left) * canvas.width / box.width, (e.clientY - box.top) * canvas.height / box.height];
}

function listen(core) {
  let finger = null;  // one finger plays at a time
  canvas.addEventListener('pointerdown', e => {
    e.preventDefault();
    audio.unlock();
    if (finger !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    finger = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    core._vexa_pointer(0, ...canvasPoint(e));
  });
  canvas.addEventListener('pointermove', e => {
    if (e.pointerId === finger) core._vexa_pointer(1, ...canvasPoint(e));
  });
  const lift = e => {
    if (e.pointerId !== finger) return;
    finger = null;
    core._vexa_pointer(2, 0, 0);
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  for (const type of ['contextmenu', 'dblclick', 'gesturestart', 'selectstart'])
    document.addEventListener(type, e => e.preventDefault());
  document.addEventListener('touchmove', e => e.preventDefault(), {passive: false});

  window.addEventListener('keydown', e => {
    audio.unlock();
    if (e.key === 'Escape' && !e.repeat) {
      e.preventDefault();
      core._vexa_back();
    }
  });
  // The browser's back is the phone's back key from the title on: a guard entry is kept in
  // the history, and going back past it presses the game's back key (which asks to quit)
  // instead of leaving. The quit confirmation's yes leaves (leave()).
  let dropping = false;
  window.addEventListener('popstate', () => {
    if (dropping) { dropping = false; return; }
    if (!back.guarded || back.leaving) return;
    core._vexa_back();
    history.pushState({vexa: 'guard'}, '');
  });
  guardBack = scene => {
    const want = scene !== '' && !kUnguardedScenes.has(scene);
    // An entry made before the player has touched the page is one the browser's back skips.
    const active = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (want && !back.guarded && active) {
      history.pushState({vexa: 'guard'}, '');
      back.guarded = true;
    } else if (!want && back.guarded) {
      back.guarded = false;
      if (history.state && history.state.vexa === 'guard') { dropping = true; history.back(); }
    }
  };

  // Another tab's save: a continue here reads it, not this tab's older copy. A tab that was
  // asleep may have missed the event.
  window.addEventListener('storage', e => {
    if (e.key === null || e.key === 'vexa.store') core._vexa_store_changed();
  });
  const visibility = () => {
    const hidden = document.visibilityState === 'hidden';
    if (!hidden) core._vexa_store_changed();
    audio.setHidden(hidden);
    core._vexa_visible(hidden ? 0 : 1);
  };
  document.addEventListener('visibilitychange', visibility);
  window.addEventListener('pagehide', () => core._vexa_visible(0));
  window.addEventListener('pageshow', visibility);

  window.addEventListener('resize', () => fitCanvas(core));
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { fitCanvas(core); watchRatio(); }, {once: true});
  };
  watchRatio();
}

// The page's title, its language and the note for a phone held sideways follow the
// language of the game's texts.
const kTurnNote = {
  en: 'Turn your phone upright to play', ja: 'スマートフォンを縦にしてお遊びください',
  ko: '휴대폰을 세로로 돌려 주세요', 'zh-Hant': '請將手機轉為直向',
};
function speak(lang) {
  const names = JSON.parse(document.getElementById('game-names').textContent);
  const name = names[lang] || names[lang.split('-')[0]] || names.en;
  document.documentElement.lang = lang;
  document.title = name;
  canvas.setAttribute('aria-label', name);
  document.getElementById('turn').textContent = kTurnNote[lang] || kTurnNote.en;
}

// The service worker keeps the game for playing offline. It starts once the title shows,
// when the core is in the browser's cache (its copies come from there, not the network),
// and fetches every picture and sound in the background (stats.kept says when it has).
function keepOffline() {
  let asked = false;
  return {
    keep() {
      if (asked || !('serviceWorker' in navigator) || params.has('no-offline')) return;
      asked = true;
      navigator.serviceWorker.addEventListener('message', e => {
        if (e.data && 'kept' in e.data) stats.kept = e.data;
      });
      navigator.serviceWorker.register('sw.js')
        .then(() => navigator.serviceWorker.ready)
        .then(r => r.active && r.active.postMessage({keep: true}))
        .catch(e => console.log(`no offline play: ${e.message || e}`));
    },
  };
}

// A script line's words: blanks part them, "quoted text" is one, # starts a comment.
function scriptWords(line) {
  const words = [];
  for (const m of line.matchAll(/"((?:[^"\\]|\\.)*)"|(#)|(\S+)/g)) {
    if (m[2]) break;
    words.push(m[1] !== undefined ? m[1].replace(/\\(.)/g, '$1') : m[3]);
  }
  return words;
}

async function play() {
  const core = await loadCore(line => console.log(line));
  progress(0.8, 'Loading pictures');
  core.ccall('vexa_start', 'number', ['string', 'string'],
    [navigator.language || 'en', params.get('scene') || '']);
  fitCanvas(core);
  listen(core);
  speak(core.ccall('vexa_language', 'string', [], []));
  const keeper = keepOffline();

  // For the tests: what is on screen and where, in the page's coordinates.
  const spot = core._malloc(8);
  window.vexa = {
    scene: () => core.ccall('vexa_scene', 'string', [], []),
    flag: n => core._vexa_flag(n),
    call: (cls, op) => core.ccall('vexa_call', 'number', ['string', 'string'], [cls, op]) === 1,
    memoryBytes: () => core.HEAP8.length,
    audio: () => audio.report(),
    paused: () => core._vexa_paused() === 1,
    adClose() {
      if (!core._vexa_ad_close_at(spot)) return null;
      return this.toPage(core.HEAPF32[spot >> 2], core.HEAPF32[(spot >> 2) + 1]);
    },
    toPage(x, y) {
      const box = canvas.getBoundingClientRect();
      return {x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height};
    },
    where(path) {
      if (!core.ccall('vexa_where', 'number', ['string', 'number'], [path, spot])) return null;
      return this.toPage(core.HEAPF32[spot >> 2], core.HEAPF32[(spot >> 2) + 1]);
    },
    pictures: () => ({bytes: pictures.bytes, decodes: pictures.decodes, budget: pictures.budget,
      pending: pictures.loading + pictures.entries.filter(e => e && e.sizing).length}),
    pictureStates: () => painter.shownPictureStates(),
    time: () => core._vexa_time(),
    // A play script (its file's name and text) played in this game step by step: the test
    // does the taps, waits and frames the page's own way and has the game play every other
    // step.
    script: {
      load(file, text) {
        const count = core.ccall('vexa_script_load', 'number', ['string', 'string'], [file, text]);
        if (count < 0) return {error: this.report()};
        const lines = text.split('\n');
        const steps = [];
        for (let i = 0; i < count; i++) {
          const verb = core.ccall('vexa_script_verb', 'string', ['number'], [i]);
          const line = core._vexa_script_line(i);
          const words = scriptWords(lines[line - 1] || '').slice(verb.split(' ').length);
          steps.push({verb, line, words});
        }
        return {steps};
      },
      run: step => core._vexa_script_run(step),
      report: () => core.ccall('vexa_script_report', 'string', [], []),
    },
  };

  const origin = performance.now();
  let last = 0;
  const frame = now => {
    const began = performance.now();
    core._vexa_frame((now - origin) / 1000);
    const work = performance.now() - began;
    if (stats.frames === 0) stats.firstFrameMs = performance.now();
    stats.frames++;
    if (stats.frameWorkMs.length >= 600) { stats.frameWorkMs.shift(); stats.frameGapMs.shift(); }
    stats.frameWorkMs.push(work);
    stats.frameGapMs.push(last ? now - last : 0);
    last = now;
    if (!stats.readyMs && (firstFramePictures || now - origin > 5000)) {
      stats.readyMs = performance.now();
      loading.classList.add('done');
    } else if (!stats.readyMs) {
      progress(0.9, 'Loading pictures');
    }
    if (stats.frames % 15 === 1) {
      const scene = core.ccall('vexa_scene', 'string', [], []);
      guardBack(scene);
      if (scene === 'vexatitle') keeper.keep();
    }
    if (core._vexa_quit_requested()) {
      leave();
      return;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

const script = params.get('script');
(script ? runScript(script) : play()).catch(e => {
  loadingText.textContent = `The game cannot start: ${e.message || e}`;
  console.error(e);
  window.vexaScript = {done: true, failed: 1, output: String(e.stack || e)};
});
