// The game for keyboard and screen-reader players: the page's keys go to the game's focus
// model as the desktop's do; what takes a tap on screen is mirrored as transparent buttons
// over the canvas, in reading order and named, so the accessibility tree has the game's
// things in it; and a polite live region says what the game announces. The game draws its
// own focus ring; the buttons draw nothing and take no pointer (taps reach the canvas).

// The play scripts' names of the game's keys (the core's focusKeyNamed), by the browser's.
function keyName(e) {
  if (e.ctrlKey || e.altKey || e.metaKey) return null;  // the browser's own shortcuts
  switch (e.key) {
    case 'Tab': return e.shiftKey ? 'shift+tab' : 'tab';
    case 'Enter': return 'enter';
    case ' ': return 'space';
    case 'ArrowLeft': return 'left';
    case 'ArrowRight': return 'right';
    case 'ArrowDown': return 'down';
    case 'm': case 'M': case 'ContextMenu': return 'menu';
    case 'Escape': return 'back';
    default: return /^[0-9]$/.test(e.key) ? e.key : null;
  }
}

// How many lines the live region keeps; older ones are dropped as new ones come.
const kKeptLines = 6;

export class Access {
  constructor(canvas, layer, region) {
    this.canvas = canvas;
    this.layer = layer;
    this.region = region;
    this.core = null;
    this.buttons = new Map();  // "index:generation" → button
    this.focused = null;       // the key of the game's focus, as last told
    this.focusTold = false;    // the browser's focus moved, telling the name, in this message
    this.readerFocus = false;  // the message answers the screen reader's own focus

    layer.addEventListener('focusin', e => {
      const b = e.target;
      if (!this.core || !b.dataset.id || b.dataset.id === this.focused) return;
      const [index, generation] = b.dataset.id.split(':').map(Number);
      this.readerFocus = true;  // the screen reader reads the name itself
      this.core._vexa_focus_on(index, generation);
      this.readerFocus = false;
    });
    // A screen reader's activation (or a click the browser made for its element).
    layer.addEventListener('click', e => {
      const b = e.target;
      if (!this.core || !b.dataset.id) return;
      e.preventDefault();
      const [index, generation] = b.dataset.id.split(':').map(Number);
      this.core._vexa_activate(index, generation);
    });
  }

  attach(core) { this.core = core; }

  // A key on the page: the game's keys are the game's, the browser does nothing with them
  // (Tab never leaves the game, Space never scrolls). A held key repeats only Tab.
  key(e) {
    const name = keyName(e);
    if (!name || !this.core) return;
    e.preventDefault();
    if (e.repeat && name !== 'tab' && name !== 'shift+tab') return;
    this.core.ccall('vexa_key', 'number', ['string'], [name]);
  }

  // What changed in the game since the page was last told (web/src/web_access.cpp).
  receive(message) {
    this.focusTold = this.readerFocus;
    if (message.items) this.mirror(message.items);
    if ('focus' in message) this.follow(message.focus);
    if (message.said) this.speak(message.said);
  }

  mirror(items) {
    const box = this.canvas.getBoundingClientRect();
    const sx = box.width / this.canvas.width, sy = box.height / this.canvas.height;
    const wanted = new Set();
    let at = this.layer.firstChild;
    let moved = false;
    for (const item of items) {
      const id = item.id.join(':');
      wanted.add(id);
      let b = this.buttons.get(id);
      if (!b) {
        b = document.createElement('button');
        b.type = 'button';
        b.dataset.id = id;
        this.buttons.set(id, b);
      }
      if (b.getAttribute('aria-label') !== item.name) b.setAttribute('aria-label', item.name);
      const [x, y, w, h] = item.rect;
      b.style.left = `${box.left + x * sx}px`;
      b.style.top = `${box.top + y * sy}px`;
      b.style.width = `${w * sx}px`;
      b.style.height = `${h * sy}px`;
      // Reading order is the element order: each is put in its place only when out of it.
      if (b === at) {
        at = at.nextSibling;
      } else {
        moved = moved || b === document.activeElement;
        this.layer.insertBefore(b, at);
      }
    }
    for (const [id, b] of this.buttons) {
      if (wanted.has(id)) continue;
      b.remove();
      this.buttons.delete(id);
    }
    // A button moved in the order loses the browser's focus; the game's focus is kept.
    if (moved) this.follow(this.focused && this.focused.split(':').map(Number));
  }

  // The browser's focus follows the game's, so a screen reader reads what Tab reached.
  follow(focus) {
    this.focused = focus ? focus.join(':') : null;
    const b = this.focused && this.buttons.get(this.focused);
    if (b && document.activeElement !== b) {
      b.focus({preventScroll: true});
      this.focusTold = true;
    }
  }

  // The view's description, a caption, a lock's answer. A focus the browser's focus told
  // (its button got it) is not said twice; one that stayed on its button (Tab with one thing
  // on screen) is.
  speak(said) {
    for (const s of said) {
      if (!s.text || (s.kind === 'focus' && this.focusTold)) continue;
      if (s.interrupts && s.kind !== 'focus') this.region.replaceChildren();
      const line = document.createElement('p');
      line.textContent = s.text;
      this.region.append(line);
      while (this.region.childElementCount > kKeptLines) this.region.firstElementChild.remove();
    }
  }
}
