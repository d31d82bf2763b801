// The game's sounds through Web Audio. Browsers start audio only after a gesture, so the
// context is made on the first tap or key; until then plays are remembered, and the music
// that should be playing starts at the unlock (one-shots from before it are let go).
// Clips are fetched and decoded on their first play.

export class Audio {
  constructor() {
    this.ctx = null;
    this.buffers = new Map();  // url -> Promise<AudioBuffer|null>
    this.voices = new Map();   // voice id -> {url, loop, volume, gain, node, token}
    this.oneShots = 0;
    this.unplayable = [];  // clips that could not be fetched or decoded
  }

  // For the tests: what plays now.
  report() {
    let playing = 0;
    for (const v of this.voices.values()) if (v.node) playing++;
    return {unlocked: this.unlocked, state: this.ctx ? this.ctx.state : 'none', playing, oneShots: this.oneShots,
      unplayable: this.unplayable};
  }

  get unlocked() { return this.ctx !== null && this.ctx.state !== 'closed'; }

  unlock() {
    if (this.ctx) {
      if (this.ctx.state === 'suspended' && !document.hidden) this.ctx.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.ctx = new Context();
    this.ctx.resume();
    for (const [id, v] of this.voices) if (v.loop) this.start(id, v);
  }

  // The page hidden: sounds stop with the game; shown again, they go on.
  setHidden(hidden) {
    if (!this.ctx) return;
    if (hidden) this.ctx.suspend(); else this.ctx.resume();
  }

  buffer(url) {
    let b = this.buffers.get(url);
    if (!b) {
      b = fetch(url).then(r => {
        if (!r.ok) throw new Error(`HTTP ${r.status}`);
        return r.arrayBuffer();
      }).then(bytes => this.ctx.decodeAudioData(bytes)).catch(e => {
        console.error(`sound clip ${url} cannot be played: ${e.message || e}`);
        this.unplayable.push(url);
        return null;
      });
      this.buffers.set(url, b);
    }
    return b;
  }

  play(id, url, loop, volume) {
    this.stop(id);
    const v = {url, loop, volume, gain: null, node: null, token: 0};
    this.voices.set(id, v);
    if (this.unlocked) this.start(id, v);
  }

  start(id, v) {
    const token = ++v.token;
    this.buffer(v.url).then(buffer => {
      if (!buffer || this.voices.get(id) !== v || v.token !== token) return;
      v.gain = this.ctx.createGain();
      v.gain.gain.value = v.volume;
      v.gain.connect(this.ctx.destination);
      v.node = this.ctx.createBufferSource();
      v.node.buffer = buffer;
      v.node.loop = v.loop;
      v.node.connect(v.gain);
      v.node.start();
      v.node.onended = () => { if (v.node && !v.loop) v.node = null; };
    });
  }

  stop(id) {
    const v = this.voices.get(id);
    if (!v) return;
    v.token++;
    if (v.node) { try { v.node.stop(); } catch (e) { /* never started */ } v.node.disconnect(); }
    if (v.gain) v.gain.disconnect();
    this.voices.delete(id);
  }

  volume(id, volume) {
    const v = this.voices.get(id);
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
  }

  oneShot(url, volume) {
    if (!this.unlocked) return;
    this.oneShots++;
    this.buffer(url).then(buffer => {
      if (!buffer) return;
      const gain = this.ctx.createGain();
      gain.gain.value = volume;
      gain.connect(this.ctx.destination);
      const node = this.ctx.createBufferSource();
      node.buffer = buffer;
      node.connect(gain);
      node.onended = () => { node.disconnect(); gain.disconnect(); };
      node.start();
    });
  }
}
