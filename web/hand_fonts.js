// The hands of the texts written on paper (letters, notes, labels), as the desktop picks
// them: Klee One for Latin and Japanese, Nanum Barun Pen for Korean, LXGW WenKai for
// Chinese, cut to the level's hand-written texts (tools/hand_fonts.py). Each is fetched the
// first time a text in its writing is drawn; until it is in, or when it cannot be had, the
// text is drawn in the interface font.

const HANDS = {
  ja: {family: 'Vexa Hand Japanese', path: 'assets/hand/ja.woff2'},
  ko: {family: 'Vexa Hand Korean', path: 'assets/hand/ko.woff2'},
  zh: {family: 'Vexa Hand Chinese', path: 'assets/hand/zh.woff2'},
};

// Japanese when the text has kana, else Korean when it has Hangul, else Chinese when it has
// Han characters, else Latin (written in the Japanese hand).
export function handOf(text) {
  if (/[\u3040-\u30ff\u31f0-\u31ff\uff66-\uff9f]/.test(text)) return 'ja';
  if (/[\u1100-\u11ff\u3130-\u318f\uac00-\ud7af]/.test(text)) return 'ko';
  if (/[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]/.test(text)) return 'zh';
  return 'ja';
}

export class HandFonts {
  // addressOf: a site path to the address it is served at.
  constructor(addressOf = path => path) {
    this.addressOf = addressOf;
    this.states = {};  // by hand: 'loading', 'in' or 'missing'
    this.changes = 0;  // moves when a hand comes in, so the frame is drawn again
  }

  // The CSS font list for a hand text: its hand when it is in, then the interface's.
  font(text, interfaceFont) {
    const hand = handOf(text);
    const state = this.states[hand];
    if (state === 'in') return `"${HANDS[hand].family}", ${interfaceFont}`;
    if (!state) this.load(hand);
    return interfaceFont;
  }

  load(hand) {
    this.states[hand] = 'loading';
    if (typeof FontFace === 'undefined' || typeof document === 'undefined') {
      this.states[hand] = 'missing';
      return;
    }
    const {family, path} = HANDS[hand];
    new FontFace(family, `url(${this.addressOf(path)})`).load().then(face => {
      document.fonts.add(face);
      this.states[hand] = 'in';
      this.changes++;
    }, () => {
      this.states[hand] = 'missing';
      console.log(`no hand font at ${path}: texts written by hand are in the interface font`);
    });
  }
}
