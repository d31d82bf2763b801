// Pictures by id, fetched when a frame needs them or the frames after it may: the desktop's
// budget (decoded bytes, least recently used dropped first, never one the current frame
// uses) and its look-ahead. Only pictures that exist are asked for: the game resolves each
// name against the list of the site's files, and a missing one has no address.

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
    this.onReady = null;
  }

  define(id, url) {
    this.entries[id] = {url, state: url ? 'absent' : 'missing', image: null, bytes: 0, used: 0};
  }

  beginFrame() { this.frame++; }

  // The decoded picture, or null: none yet (it is fetched), or none exists ('missing').
  get(id) {
    const e = this.entries[id];
    if (!e) return null;
    e.used = this.frame;
    if (e.state === 'ready') return e.image;
    if (e.state === 'absent') this.load(e, true);
    return null;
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
      if (this.onReady) this.onReady();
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
      e.image = null;
      e.bytes = 0;
      e.state = 'absent';
    }
    return this.bytes + incoming <= this.budget;
  }
}
