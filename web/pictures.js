// Pictures by id, fetched when a frame needs them or the frames after it may (the desktop's
// look-ahead), within a budget of decoded bytes that follows the screen: least recently used
// dropped first, never one the current frame or its look-ahead needs, so that a still screen
// decodes nothing. Only pictures that exist are asked for: the game resolves each name
// against the list of the site's files, and a missing one has no address.
// A decoded picture is also drawn once into a bitmap of the size it is shown at, so that a
// frame copies pixels rather than scaling (or, for SVG, drawing) the picture again.
// Neither that drawing nor the freeing of dropped bitmaps happens inside a frame: both cost
// milliseconds of the main thread for a full-screen picture (createImageBitmap draws an SVG
// there and then), so they run in a task of their own after it.

// Full screens' worth of pictures held, as on the desktop: the view shown and the views and
// close-ups its buttons lead to (seven at most in the bundled level).
export const kScreensHeld = 8;
const kLoadsAtOnce = 6;

export class Pictures {
  constructor() {
    this.entries = [];  // by id: {url, state, image, bytes, used, sized, sizing}
    this.screenBytes = 1080 * 1920 * 4;
    this.budget = kScreensHeld * this.screenBytes;
    this.bytes = 0;
    this.loading = 0;
    this.frame = 0;
    this.decodes = 0;  // pictures decoded and bitmaps sized, in all
    this.changes = 0;  // moves whenever what a frame would draw may differ
    this.scale = 0;  // canvas pixels per picture pixel, as last drawn
    this.closing = [];  // dropped bitmaps, freed after the frame
    addEventListener('online', () => this.retryBroken());
  }

  define(id, url) {
    this.entries[id] = {url, state: url ? 'absent' : 'missing', image: null, bytes: 0, used: 0, shown: 0,
      sized: [], sizing: false, wanted: null};
  }

  // Starts a frame whose design screen is w x h canvas pixels: the budget follows it.
  beginFrame(w, h) {
    this.frame++;
    const screen = Math.max(1, Math.round(w)) * Math.max(1, Math.round(h)) * 4;
    if (screen !== this.screenBytes) {
      this.screenBytes = screen;
      this.budget = kScreensHeld * screen;
    }
  }

  // Marks a picture as needed by this frame or its look-ahead, before anything is fetched,
  // so that nothing fetched for the frame can push out another it needs.
  want(id) {
    const e = this.entries[id];
    if (e) e.used = this.frame;
  }

  // Marks a picture as on screen in this frame, drawn again or not. One that could not be
  // read is asked for again when it is shown anew, not while it stays on screen (a frame
  // that draws nothing new still shows it).
  show(id) {
    const e = this.entries[id];
    if (!e) return;
    if (e.state === 'broken' && e.shown < this.frame - 1) e.state = 'absent';
    e.used = e.shown = this.frame;
  }

  // The connection is back: every picture that failed is fetched again when next needed.
  retryBroken() {
    for (const e of this.entries) if (e && e.state === 'broken') e.state = 'absent';
    this.changes++;
  }

  // The picture to draw at w x h canvas pixels, or null: none yet (it is fetched), or none
  // exists ('missing') or could be read ('broken').
  get(id, w, h) {
    const e = this.entries[id];
    if (!e) return null;
    e.used = e.shown = this.frame;
    const bw = Math.max(1, Math.round(w)), bh = Math.max(1, Math.round(h));
    e.wanted = [bw, bh];  // what it is sized at when it comes in
    if (e.state === 'absent') this.load(e, true, 0, 0);
    if (e.state !== 'ready') return null;
    if (e.image.naturalWidth) this.scale = bw / e.image.naturalWidth;
    const fit = e.sized.find(b => Math.abs(b.bitmap.width - bw) <= 1 && Math.abs(b.bitmap.height - bh) <= 1);
    if (fit) {
      fit.used = this.frame;
      return fit.bitmap;
    }
    if (bw * bh > 4096 * 4096) return e.image;
    if (!e.sizing) this.size(e, bw, bh, true);
    // Meanwhile a bitmap of another size scales cheaply, and so does a raster picture; an
    // SVG with none waits the few milliseconds for its own rather than being drawn here.
    if (e.sized.length) {
      e.sized[0].used = this.frame;
      return e.sized[0].bitmap;
    }
    return e.url.endsWith('.svg') ? null : e.image;
  }

  // Sizes kept: the two last made, and any more that this frame draws. `later`: from within
  // a frame, made in a task after it.
  size(e, w, h, later = false) {
    e.sizing = true;
    if (later) {
      setTimeout(() => {
        e.sizing = false;
        if (e.state === 'ready') this.size(e, w, h);
      }, 0);
      return;
    }
    createImageBitmap(e.image, {resizeWidth: w, resizeHeight: h, resizeQuality: 'high'}).then(bitmap => {
      e.sizing = false;
      if (e.state !== 'ready') { bitmap.close(); return; }
      this.decodes++;
      this.changes++;
      e.sized.unshift({bitmap, used: this.frame});
      this.account(e, w * h * 4);
      for (let i = e.sized.length - 1; i >= 2; i--) {
        if (e.sized[i].used >= this.frame) continue;
        const [old] = e.sized.splice(i, 1);
        this.account(e, -old.bitmap.width * old.bitmap.height * 4);
        old.bitmap.close();
      }
      this.makeRoom(0);
    }, () => { e.sizing = false; });
  }

  account(e, bytes) {
    e.bytes += bytes;
    this.bytes += bytes;
  }

  state(id) { return this.entries[id] ? this.entries[id].state : 'missing'; }

  // Fetches ahead, sized at w x h, while the budget has room without dropping anything this
  // frame or its look-ahead needs.
  prefetch(id, w, h) {
    const e = this.entries[id];
    if (!e || e.state !== 'absent' || this.loading >= kLoadsAtOnce) return;
    const incoming = Math.max(1, Math.round(w)) * Math.max(1, Math.round(h)) * 4;
    if (!this.makeRoom(incoming + this.loading * this.screenBytes)) return;
    this.load(e, false, w, h);
  }

  load(e, needed, w, h) {
    if (!needed && this.loading >= kLoadsAtOnce) return;
    e.state = 'loading';
    this.loading++;
    const image = new Image();
    image.decoding = 'async';
    image.src = e.url;
    // Held while it loads: an image nothing refers to may be collected with its promise
    // never settled.
    e.incoming = image;
    image.decode().then(() => {
      this.loading--;
      e.incoming = null;
      e.image = image;
      e.state = 'ready';
      e.bytes = 0;
      // A raster picture keeps its decoded pixels as well; an SVG keeps only its document.
      if (!e.url.endsWith('.svg')) this.account(e, (image.naturalWidth || 1) * (image.naturalHeight || 1) * 4);
      this.decodes++;
      this.changes++;
      this.makeRoom(0);
      // Sized now for its first frame: at the size the frame that needed it asked for, else
      // at the size it will be shown at when the game knows it, else at the scale the last
      // pictures were shown at.
      if (needed && e.wanted) [w, h] = e.wanted;
      if (!(w > 0 && h > 0) && this.scale > 0) {
        w = (image.naturalWidth || 1080) * this.scale;
        h = (image.naturalHeight || 1920) * this.scale;
      }
      if (w > 0 && h > 0) this.size(e, Math.max(1, Math.round(w)), Math.max(1, Math.round(h)));
    }, () => {
      this.loading--;
      e.incoming = null;
      e.state = 'broken';
      this.changes++;
      console.error(`picture ${e.url} cannot be read: drawn as its placeholder until it is shown again`);
    });
  }

  // Drops pictures that neither this frame nor its look-ahead needs, least recently used
  // first, until `incoming` more bytes fit; false when they cannot.
  makeRoom(incoming) {
    if (this.bytes + incoming <= this.budget) return true;
    const held = this.entries.filter(e => e && e.state === 'ready' && e.used < this.frame)
      .sort((a, b) => a.used - b.used);
    for (const e of held) {
      if (this.bytes + incoming <= this.budget) break;
      this.bytes -= e.bytes;
      this.closeLater(e.sized);
      e.sized = [];
      e.image = null;
      e.bytes = 0;
      e.state = 'absent';
      this.changes++;
    }
    return this.bytes + incoming <= this.budget;
  }

  // Frees dropped bitmaps in a task after the frame that dropped them.
  closeLater(sized) {
    if (!sized.length) return;
    if (!this.closing.length) setTimeout(() => {
      for (const b of this.closing.splice(0)) b.bitmap.close();
    }, 0);
    this.closing.push(...sized);
  }
}
