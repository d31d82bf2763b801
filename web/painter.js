// Draws the game's draw list (numbers handed over from WebAssembly) on a 2D canvas, as the
// desktop's painter does: pictures, fills, wrapped texts, the ads' marked panels, the
// fader's cover; a picture that does not exist is a coloured panel with its name.

const STRIDE = 16;
const HEADER = 4;
const UPCOMING = 3;  // id, width, height
const Kind = {Picture: 0, Fill: 1, Text: 2, SliderTrack: 3, SliderKnob: 4, Panel: 5, Overlay: 6};
const Align = {Centre: 0, Left: 1};
const FONT = '"DejaVu Sans", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", sans-serif';

// The desktop's placeholder colour for a name: the same hash and the same light hues.
export function placeholderColor(name) {
  let h = 2166136261;
  for (const byte of new TextEncoder().encode(name)) h = Math.imul(h ^ byte, 16777619) >>> 0;
  const hue = h % 360, c = 0.45;
  const x = c * (1 - Math.abs(((hue / 60) % 2) - 1));
  const rgb = [[c, x, 0], [x, c, 0], [0, c, x], [0, x, c], [x, 0, c], [c, 0, x]][Math.min(5, Math.floor(hue / 60))];
  return rgb.map(v => Math.round((v + 0.5) * 255));
}

export class Painter {
  // hands: the fonts of texts written by hand (HandFonts); without them, the interface's.
  constructor(canvas, pictures, hands = null) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', {alpha: false});
    this.pictures = pictures;
    this.hands = hands;
    this.texts = [];
    this.layouts = new Map();  // wrapped lines by text, size and width
    this.placeholders = new Map();  // colour by picture id
    this.names = [];  // picture names, for placeholders
  }

  defineText(id, text) { this.texts[id] = text; }
  definePicture(id, url, name) {
    this.names[id] = name;
    this.pictures.define(id, url);
  }

  // Whether every picture of the last frame is drawn (or has none to draw). A frame that
  // would draw what the canvas already shows is not drawn again.
  paint(heap, at, count, upcoming) {
    const ctx = this.ctx;
    const pictures = this.pictures;
    pictures.beginFrame(heap[at + 2], heap[at + 3]);
    const end = at + HEADER + count * STRIDE;
    for (let p = at + HEADER; p < end; p += STRIDE) if (heap[p] === Kind.Picture) pictures.show(heap[p + 13]);
    for (let i = 0; i < upcoming; i++) pictures.want(heap[end + i * UPCOMING]);
    const drawn = this.unchanged(heap, at, end) ? this.complete : this.draw(heap, at, count);
    for (let i = 0, p = end; i < upcoming; i++, p += UPCOMING) pictures.prefetch(heap[p], heap[p + 1], heap[p + 2]);
    return drawn;
  }

  // The states of the pictures of the list last drawn (for the tests).
  shownPictureStates() {
    const states = [];
    for (let p = HEADER; p < this.shownLength; p += STRIDE)
      if (this.shown[p] === Kind.Picture) states.push(this.pictures.state(this.shown[p + 13]));
    return states;
  }

  // Whether the canvas shows this list already, with the same pictures in hand; else keeps
  // it as the list shown.
  unchanged(heap, at, end) {
    const n = end - at;
    const same = this.shownChanges === this.pictures.changes && this.shownHands === this.handChanges() &&
      this.shownWidth === this.canvas.width &&
      this.shownHeight === this.canvas.height && this.shown && this.shownLength === n &&
      this.shown.subarray(0, n).every((v, i) => v === heap[at + i]);
    if (same) return true;
    if (!this.shown || this.shown.length < n) this.shown = new Float32Array(Math.max(n, 2 * (this.shown ? this.shown.length : 0)));
    this.shown.set(heap.subarray(at, end));
    this.shownLength = n;
    this.shownWidth = this.canvas.width;
    this.shownHeight = this.canvas.height;
    return false;
  }

  draw(heap, at, count) {
    const ctx = this.ctx;
    const pictures = this.pictures;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(heap[at], heap[at + 1], heap[at + 2], heap[at + 3]);
    ctx.clip();
    let waiting = 0;
    let p = at + HEADER;
    for (let i = 0; i < count; i++, p += STRIDE) {
      const kind = heap[p], x = heap[p + 1], y = heap[p + 2], w = heap[p + 3], h = heap[p + 4];
      const rotation = heap[p + 5], opacity = heap[p + 6], fill = heap[p + 7];
      const r = heap[p + 8], g = heap[p + 9], b = heap[p + 10], a = heap[p + 11];
      const fontSize = heap[p + 12], id = heap[p + 13], face = heap[p + 14], align = heap[p + 15];
      switch (kind) {
        case Kind.Picture: {
          // A part shown (fill) is a cut of the whole picture, which is sized as a whole.
          const image = pictures.get(id, fill > 0 ? w / fill : w, h);
          if (image && fill <= 0) break;
          if (image) {
            const iw = image.naturalWidth || image.width, ih = image.naturalHeight || image.height;
            if (!rotation && fill >= 1) {
              // The common case, kept cheap: no transform, whole pixels.
              ctx.globalAlpha = Math.max(0, Math.min(1, opacity));
              ctx.drawImage(image, Math.round(x), Math.round(y), Math.round(w), Math.round(h));
              ctx.globalAlpha = 1;
            } else {
              this.place(x, y, w, h, rotation, opacity);
              ctx.drawImage(image, 0, 0, Math.max(1, Math.round(iw * fill)), ih, -w / 2, -h / 2, w, h);
              this.unplace();
            }
          } else if (pictures.state(id) === 'missing' || pictures.state(id) === 'broken') {
            this.placeholder(id, x, y, w, h, rotation, opacity);
          } else {
            waiting++;
          }
          break;
        }
        case Kind.Fill: case Kind.SliderTrack: case Kind.SliderKnob: case Kind.Overlay:
          if (a * opacity <= 0) break;
          this.place(x, y, w, h, rotation, opacity * a / 255);
          ctx.fillStyle = `rgb(${r},${g},${b})`;
          ctx.fillRect(-w / 2, -h / 2, w, h);
          this.unplace();
          break;
        case Kind.Text: {
          const text = this.texts[id] || '';
          const font = face === 1 && this.hands ? this.hands.font(text, FONT) : FONT;
          this.place(x, y, w, h, rotation, opacity * a / 255);
          this.label(text, w, h, fontSize, `rgb(${r},${g},${b})`, true, font, align);
          this.unplace();
          break;
        }
        case Kind.Panel:
          this.place(x, y, w, h, 0, opacity * a / 255);
          ctx.fillStyle = `rgb(${r},${g},${b})`;
          ctx.fillRect(-w / 2, -h / 2, w, h);
          this.frame(w, h, '#fff', Math.max(2, fontSize / 10));
          this.label(this.texts[id] || '', w, h, fontSize, '#fff', true);
          this.unplace();
          break;
      }
    }
    ctx.restore();
    // Taken after drawing: a picture that came in meanwhile draws the next frame.
    this.shownChanges = pictures.changes;
    this.shownHands = this.handChanges();
    this.complete = waiting === 0;
    return this.complete;
  }

  handChanges() { return this.hands ? this.hands.changes : 0; }

  // Moves the origin to the rectangle's centre, turned by its rotation.
  place(x, y, w, h, rotation, alpha) {
    const ctx = this.ctx;
    ctx.save();
    ctx.globalAlpha = Math.max(0, Math.min(1, alpha));
    ctx.translate(x + w / 2, y + h / 2);
    if (rotation) ctx.rotate(rotation * Math.PI / 180);
  }
  unplace() { this.ctx.restore(); }

  frame(w, h, color, thickness) {
    const t = Math.max(1, Math.min(thickness, w / 2, h / 2));
    const ctx = this.ctx;
    ctx.fillStyle = color;
    ctx.fillRect(-w / 2, -h / 2, w, t);
    ctx.fillRect(-w / 2, h / 2 - t, w, t);
    ctx.fillRect(-w / 2, -h / 2 + t, t, h - 2 * t);
    ctx.fillRect(w / 2 - t, -h / 2 + t, t, h - 2 * t);
  }

  placeholder(id, x, y, w, h, rotation, opacity) {
    let colour = this.placeholders.get(id);
    const name = this.names[id] || '';
    if (!colour) {
      colour = placeholderColor(name);
      this.placeholders.set(id, colour);
    }
    const [r, g, b] = colour;
    this.place(x, y, w, h, rotation, opacity);
    const ctx = this.ctx;
    ctx.fillStyle = `rgb(${r},${g},${b})`;
    ctx.fillRect(-w / 2, -h / 2, w, h);
    if (!rotation) this.frame(w, h, `rgb(${r >> 1},${g >> 1},${b >> 1})`, Math.max(2, Math.min(w, h) / 80));
    ctx.font = `100px ${FONT}`;
    const wide = ctx.measureText(name).width;
    let size = h / 5;
    if (wide > 0) size = Math.min(size, 0.9 * w / wide * 100);
    this.label(name, w, h, Math.max(6, Math.min(96, size)), 'rgb(24,24,24)', false);
    this.unplace();
  }

  // A text centred on the origin, or (Align.Left) from the left edge of its w x h and centred
  // from top to bottom; wrapped at the width when `wrap`.
  label(text, w, h, size, color, wrap, font = FONT, align = Align.Centre) {
    if (!text || size <= 0) return;
    const ctx = this.ctx;
    ctx.font = `${Math.round(size)}px ${font}`;
    ctx.fillStyle = color;
    ctx.textAlign = align === Align.Left ? 'left' : 'center';
    ctx.textBaseline = 'middle';
    const x = align === Align.Left ? -w / 2 : 0;
    const lines = wrap ? this.wrapped(text, Math.round(size), Math.max(1, Math.round(w)), font) : [text];
    const lineHeight = size * 1.2;
    let y = -(lines.length - 1) * lineHeight / 2;
    for (const line of lines) {
      ctx.fillText(line, x, y);
      y += lineHeight;
    }
  }

  wrapped(text, size, width, font) {
    const key = `${font}|${size}|${width}|${text}`;
    let lines = this.layouts.get(key);
    if (lines) return lines;
    lines = [];
    const ctx = this.ctx;
    for (const paragraph of text.split('\n')) {
      // Words where there are spaces; each character of a text without them (Japanese,
      // Chinese) may end a line.
      const parts = paragraph.includes(' ') ? paragraph.split(/(?<= )/) : Array.from(paragraph);
      let line = '';
      for (const part of parts) {
        const next = line + part;
        if (line && ctx.measureText(next.trimEnd()).width > width) {
          lines.push(line.trimEnd());
          line = part.trimStart();
        } else {
          line = next;
        }
      }
      lines.push(line.trimEnd());
    }
    if (this.layouts.size > 2000) this.layouts.clear();
    this.layouts.set(key, lines);
    return lines;
  }
}
