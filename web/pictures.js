// Pictures by id, fetched when a frame needs them or the frames after it may: the desktop's
// budget (decoded bytes, least recently used dropped first, never one the current frame
// uses) and its look-ahead. Only pictures that exist are asked for: the game resolves each
// name against the list of the site's files, and a missing one has no address.
// A decoded picture is also drawn once into a bitmap of the size it is shown at, so that a
// frame copies pixels rather than scaling (or, for SVG, drawing) the picture again.

export const kPictureBudget = 128 * 1024 * 1024;
const kFullScreenBytes = 1080 * 1920 * 4;
const kLoadsAtOnce = 6;

export class Pictures {
  constructor(budget = kPictureBudget) {
    this.budget = budget;
    this.entries = [];  // by id: {url, state, image, bytes, used}
    this.bytes = 0;
    this.loading = 0;
    this.frame = 0;
    this.decodes = 0;
    this.scale = 0;  // canvas pixels per picture pixel, as last drawn
  }

  define(id, url) {
    this.entries[id] = {url, state: url ? 'absent' : 'missing', image: null, bytes: 0, used: 0,
      sized: [], sizing: false};
  }

  beginFrame() { this.frame++; }

  // The picture to draw at w x h canvas pixels, or null: none yet (it is fetched), or none
  // exists ('missing').
  get(id, w, h) {
    const e = this.entries[id];
    if (!e) return null;
    e.used = this.frame;
    if (e.state === 'absent') this.load(e, true);
    if (e.state !== 'ready') return null;
    const bw = Math.max(1, Math.round(w)), bh = Math.max(1, Math.round(h));
    if (e.image.naturalWidth) this.scale = bw / e.image.naturalWidth;
    const fit = e.sized.find(b => Math.abs(b.width - bw) <= 1 && Math.abs(b.height - bh) <= 1);
    if (fit) return fit;
    if (!e.sizing && bw * bh <= 4096 * 4096) this.size(e, bw, bh);
    return e.image;
  }

  // Two sizes at most are kept: a picture is seldom shown at more.
  size(e, w, h) {
    e.sizing = true;
    createImageBitmap(e.image, {resizeWidth: w, resizeHeight: h, resizeQuality: 'high'}).then(bitmap => {
      e.sizing = false;
      if (e.state !== 'ready') { bitmap.close(); return; }
      e.sized.unshift(bitmap);
      this.bytes += w * h * 4;
      e.bytes += w * h * 4;
      while (e.sized.length > 2) {
        const old = e.sized.pop();
        this.bytes -= old.width * old.height * 4;
        e.bytes -= old.width * old.height * 4;
        old.close();
      }
      this.makeRoom(0);
    }, () => { e.sizing = false; });
  }

  state(id) { return this.entries[id] ? this.entries[id].state : 'missing'; }

  // Fetches ahead while the budget has room without dropping what this frame shows.
  prefetch(id) {
    const e = this.entries[id];
    if (!e || e.state !== 'absent') {
      if (e && e.state === 'ready') e.used = this.frame;
      return;
    }
    if (this.loading >= kLoadsAtOnce) return;
    if (this.bytes + (this.loading + 1) * kFullScreenBytes > this.budget && !this.makeRoom(kFullScreenBytes)) return;
    this.load(e, false);
  }

  load(e, needed) {
    if (!needed && this.loading >= kLoadsAtOnce) return;
    e.state = 'loading';
    this.loading++;
    const image = new Image();
    image.decoding = 'async';
    image.src = e.url;
    image.decode().then(() => {
      this.loading--;
      const w = image.naturalWidth || 1080, h = image.naturalHeight || 1920;
      e.bytes = w * h * 4;
      this.makeRoom(e.bytes);
      e.image = image;
      e.state = 'ready';
      this.bytes += e.bytes;
      this.decodes++;
      // Pictures are drawn at the design size they were made for, so one fetched ahead is
      // sized now at the scale the last ones were shown at, ready for its first frame.
      if (!needed && this.scale > 0) this.size(e, Math.max(1, Math.round(w * this.scale)), Math.max(1, Math.round(h * this.scale)));
    }, () => {
      this.loading--;
      e.state = 'broken';
      console.error(`picture ${e.url} cannot be read: drawn as its placeholder`);
    });
  }

  // Drops pictures the current frame does not use, oldest first, until `incoming` fits.
  makeRoom(incoming) {
    if (this.bytes + incoming <= this.budget) return true;
    const held = this.entries.filter(e => e && e.state === 'ready' && e.used < this.frame)
      .sort((a, b) => a.used - b.used);
    for (const e of held) {
      if (this.bytes + incoming <= this.budget) break;
      this.bytes -= e.bytes;
      for (const b of e.sized) b.close();
      e.sized = [];
      e.image = null;
      e.bytes = 0;
      e.state = 'absent';
    }
    return this.bytes + incoming <= this.budget;
  }
}
