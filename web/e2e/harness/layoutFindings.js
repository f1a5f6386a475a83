// What a person cannot reach or read on the screen as drawn now, in one pass over the page.
// A plain script of one function expression, run as `(source)(options)` inside the page (chromium
// through the harness, WebKitGTK through WebDriver): standard DOM only, no imports.
// options: {
//   layers: selectors of boxes laid over the page on purpose (dialogs, pop-up lists, toasts): what
//     lies under one of them is not on the top layer and is not checked;
//   frames: selectors of boxes laid over the page's layout (a full-screen wizard): what lies wholly
//     under one is not checked, what one covers in part is covered;
//   pairs: [{ over, under }]: a box matching `over` may cover one matching `under` ("*": any);
//   ignore: selectors of elements never checked;
//   uncut: selectors of boxes whose texts are held to their line on purpose (not told as cut);
//   keyboard: { panel, key, opening, room, footer }: the on-screen keyboard's panel and its keys, a
//     panel marked as opening (before it has slid in), the boxes that carry the room made for it,
//     and the footer bars whose buttons finish what is typed into;
//   inView: every control must be in view as the screen stands, not only once scrolled to;
//   touch: a button drawn smaller than the kit's 40 px icons must be pressed over a finger's 44 px
//     (an absolutely placed ::before of that size around it).
// }
// Answers [{ kind, element, box: { x, y, width, height }, by, screen }].
(options) => {
  const opts = options || {};
  const layers = (opts.layers || []).join(",");
  const frames = (opts.frames || []).join(",");
  const pairs = opts.pairs || [];
  const ignore = (opts.ignore || []).join(",");
  const uncut = (opts.uncut || []).join(",");
  const keyboard = opts.keyboard || {};
  const CONTROLS =
    'button, a[href], input:not([type="hidden"]), select, textarea, [role="button"], [role="combobox"], [role="tab"], [role="checkbox"], [role="radio"], [role="switch"], [role="menuitem"], [role="option"], [role="slider"]';
  const TOL = 1;
  // What a finger presses: buttons and links drawn under the kit's icon size need a finger's area.
  const PRESSED = 'button, a[href], [role="button"], [role="tab"], [role="option"], [role="menuitem"]';
  const ICON = 40;
  const FINGER = 44;
  const vw = window.innerWidth;
  const vh = window.innerHeight;
  const viewport = { left: 0, top: 0, right: vw, bottom: vh };
  const findings = [];
  const screen = location.pathname;

  const styles = new Map();
  const style = (el) => {
    let s = styles.get(el);
    if (!s) styles.set(el, (s = getComputedStyle(el)));
    return s;
  };
  const rectOf = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
  const meet = (a, b) => ({ left: Math.max(a.left, b.left), top: Math.max(a.top, b.top), right: Math.min(a.right, b.right), bottom: Math.min(a.bottom, b.bottom) });
  const empty = (r) => r.right - r.left < 1 || r.bottom - r.top < 1;
  const inside = (r, outer) => r.left >= outer.left - TOL && r.top >= outer.top - TOL && r.right <= outer.right + TOL && r.bottom <= outer.bottom + TOL;
  const box = (r) => ({ x: Math.round(r.left), y: Math.round(r.top), width: Math.round(r.right - r.left), height: Math.round(r.bottom - r.top) });
  const matches = (el, selector) => !!selector && !!el && el.nodeType === 1 && !!el.closest(selector);
  const related = (a, b) => a === b || a.contains(b) || b.contains(a);

  const clean = (text) => (text || "").replace(/\s+/g, " ").trim();
  const describe = (el) => {
    if (!el) return "nothing";
    let out = el.tagName.toLowerCase();
    const testId = el.getAttribute("data-testid");
    const role = el.getAttribute("role");
    if (testId) out += `[data-testid="${testId}"]`;
    else if (role) out += `[role="${role}"]`;
    else if (el.getAttribute("data-part")) out += `[data-part="${el.getAttribute("data-part")}"]`;
    const text = clean(el.innerText || el.getAttribute("aria-label") || el.getAttribute("placeholder") || "").slice(0, 30);
    if (text) out += ` "${text}"`;
    if (!testId) {
      const named = el.parentElement && el.parentElement.closest("[data-testid], [role]");
      if (named) out += ` in ${named.tagName.toLowerCase()}[${named.hasAttribute("data-testid") ? `data-testid="${named.getAttribute("data-testid")}"` : `role="${named.getAttribute("role")}"`}]`;
    }
    return out;
  };
  const report = (kind, el, r, by) => findings.push({ kind, element: describe(el), box: box(r), by, screen });

  // Drawn at all: not display none, not visibility hidden, no ancestor at opacity 0.
  const transparent = new Map();
  const seeThrough = (el) => {
    if (!el || el.nodeType !== 1) return false;
    if (transparent.has(el)) return transparent.get(el);
    const answer = Number(style(el).opacity) === 0 || seeThrough(el.parentElement);
    transparent.set(el, answer);
    return answer;
  };
  const drawn = (el) => {
    const s = style(el);
    return s.display !== "none" && s.visibility !== "hidden" && s.visibility !== "collapse" && !seeThrough(el);
  };

  const clips = (value) => value !== "visible";
  const scrolls = (value) => value === "auto" || value === "scroll" || value === "overlay";
  const paddingBox = (el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left + el.clientLeft, top: r.top + el.clientTop, right: r.left + el.clientLeft + el.clientWidth, bottom: r.top + el.clientTop + el.clientHeight };
  };
  // The part of the window an element can be drawn in, after the boxes around it that clip.
  // kind "hidden": only the boxes that hide their overflow; "scroll": only those that scroll it; else both.
  const clipMemo = { all: new Map(), hidden: new Map(), scroll: new Map() };
  const clipOf = (el, kind = "all") => {
    const unclipped = kind === "hidden" ? { left: -1e9, top: -1e9, right: 1e9, bottom: 1e9 } : viewport;
    if (!el || el === document.body || el === document.documentElement) return unclipped;
    const memo = clipMemo[kind];
    if (memo.has(el)) return memo.get(el);
    const parent = el.parentElement;
    let clip = style(el).position === "fixed" ? unclipped : clipOf(parent, kind);
    if (parent && parent !== document.body && parent !== document.documentElement && style(el).position !== "fixed") {
      const ps = style(parent);
      const counts = (value) => clips(value) && (kind === "all" || (kind === "scroll") === scrolls(value));
      const cx = counts(ps.overflowX);
      const cy = counts(ps.overflowY);
      if (cx || cy) {
        const pad = paddingBox(parent);
        clip = meet(clip, { left: cx ? pad.left : -1e9, right: cx ? pad.right : 1e9, top: cy ? pad.top : -1e9, bottom: cy ? pad.bottom : 1e9 });
      }
    }
    memo.set(el, clip);
    return clip;
  };

  const root = document.scrollingElement || document.documentElement;
  const rootScrolls =
    root.scrollHeight > root.clientHeight + TOL && style(document.documentElement).overflowY !== "hidden" && style(document.body).overflowY !== "hidden";
  // The nearest box that scrolls the element up and down (the document when nothing nearer does).
  const scrollerOf = (el) => {
    for (let a = el.parentElement; a && a !== document.body && a !== document.documentElement; a = a.parentElement) {
      if (scrolls(style(a).overflowY) && a.scrollHeight > a.clientHeight + TOL) return a;
      if (style(a).position === "fixed") return null;
    }
    return rootScrolls ? root : null;
  };

  // Above or below a scroll area's view, within its width, while the area itself is in the window.
  const scrolledOutOfView = (el, r) => {
    const area = scrollerOf(el);
    if (!area || area === root) return false;
    const view = paddingBox(area);
    return !empty(meet(view, viewport)) && r.left >= view.left - TOL && r.right <= view.right + TOL;
  };

  // The layer an element belongs to (a dialog, a pop-up list), or null for the page.
  const layerOf = (el) => (layers && el ? el.closest(layers) : null);
  const frameOf = (el) => (frames && el ? el.closest(frames) : null);
  const ignored = (el) => matches(el, ignore);
  const allowed = (coverer, el) => pairs.some((p) => matches(coverer, p.over) && (p.under === "*" || matches(el, p.under)));

  // Fixed and sticky boxes: what scrolled content slides under.
  const pinned = [];
  const all = document.body ? document.body.querySelectorAll("*") : [];
  for (const el of all) {
    const pos = style(el).position;
    if ((pos === "fixed" || pos === "sticky") && drawn(el)) {
      const r = rectOf(el.getBoundingClientRect());
      if (!empty(meet(r, viewport))) pinned.push({ el, r, sticky: pos === "sticky" });
    }
  }

  // The band of a scroll area a person sees through: its box in the window, less what is pinned
  // over its top or bottom edge and drawn above it there.
  // An empty box with no paint of its own (a slot left blank) draws nothing over what is beneath.
  const NO_PAINT = /^(transparent|rgba\(0, 0, 0, 0\))$/;
  const paintsNothing = (el) => {
    if (el.childElementCount > 0 || clean(el.textContent) || /^(IMG|VIDEO|CANVAS|INPUT|TEXTAREA|SELECT|IFRAME|svg)$/.test(el.tagName)) return false;
    const s = style(el);
    return NO_PAINT.test(s.backgroundColor) && s.backgroundImage === "none" && s.boxShadow === "none" && !parseFloat(s.borderTopWidth) && !parseFloat(s.borderBottomWidth) && !parseFloat(s.borderLeftWidth) && !parseFloat(s.borderRightWidth);
  };
  const passedOver = (el) => seeThrough(el) || paintsNothing(el);
  // What a press at the point reaches, passing over boxes drawn at opacity 0 and empty ones.
  const topAt = (x, y) => {
    if (x < 0 || y < 0 || x >= vw || y >= vh) return null;
    const hit = document.elementFromPoint(x, y);
    if (!hit || !passedOver(hit)) return hit;
    return document.elementsFromPoint(x, y).find((e) => !passedOver(e)) || null;
  };
  const onTopAt = (el, x, y) => {
    const hit = topAt(x, y);
    return !!hit && el.contains(hit);
  };
  const bandOf = (scroller, target, extra) => {
    let band = scroller === root ? viewport : meet(paddingBox(scroller), meet(clipOf(scroller), viewport));
    const over = extra ? [...pinned, extra] : pinned;
    for (const { el, r, sticky } of over) {
      if (el.contains(scroller) || el.contains(target) || target.contains(el)) continue;
      const shared = meet(r, band);
      if (empty(shared) || shared.right - shared.left < Math.min(40, (target.getBoundingClientRect().width || 40) / 2)) continue;
      if (!onTopAt(el, (shared.left + shared.right) / 2, (shared.top + shared.bottom) / 2)) continue;
      const atBottom = (r.top + r.bottom) / 2 > (band.top + band.bottom) / 2;
      // A sticky box goes back to its place in the flow as the area scrolls back: it never covers what
      // comes before it (stuck at the top) or after it (stuck at the bottom).
      const after = !!(target.compareDocumentPosition(el) & Node.DOCUMENT_POSITION_FOLLOWING);
      if (sticky && after !== atBottom) continue;
      if (atBottom) band = { ...band, bottom: Math.min(band.bottom, r.top), under: band.under || el };
      else band = { ...band, top: Math.max(band.top, r.bottom), under: band.under || el };
    }
    return band;
  };
  // Whether scrolling `scroller` (and the document around it) can bring the box inside the band.
  const reachable = (r, scroller, band) => {
    if (band.bottom - band.top < r.bottom - r.top - TOL) return false;
    let low = -scroller.scrollTop;
    let high = scroller.scrollHeight - scroller.clientHeight - scroller.scrollTop;
    // The document's scrolling moves a scroll area only when no fixed box holds the area.
    if (scroller !== root && rootScrolls && !fixedAround(scroller)) {
      low -= root.scrollTop;
      high += root.scrollHeight - root.clientHeight - root.scrollTop;
    }
    const need = Math.max(r.bottom - band.bottom, low);
    const room = Math.min(r.top - band.top, high);
    const horizontally = r.left >= band.left - TOL && r.right <= band.right + TOL;
    return need <= room + TOL && horizontally;
  };

  // Whether the hit sits in a box pinned inside the scroll area (a sticky footer), which stays while the rest scrolls.
  const pinnedWithin = (hit, scroller, el) => {
    for (let a = hit; a && a !== scroller && !a.contains(el); a = a.parentElement) if (style(a).position === "sticky" || style(a).position === "fixed") return a;
    return null;
  };
  // The block that covers: the hit's outermost ancestor that does not hold the covered element.
  const covererOf = (hit, el) => {
    let block = hit;
    while (block.parentElement && !block.parentElement.contains(el)) block = block.parentElement;
    return block;
  };

  // The text nodes an element holds itself, and the lines they are drawn on.
  const ownLines = (el) => {
    const lines = [];
    for (const node of el.childNodes) {
      if (node.nodeType !== 3 || !clean(node.nodeValue)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const line of range.getClientRects()) if (line.width > 0 && line.height > 0) lines.push(rectOf(line));
    }
    return lines;
  };
  const union = (rects) =>
    rects.reduce((u, r) => ({ left: Math.min(u.left, r.left), top: Math.min(u.top, r.top), right: Math.max(u.right, r.right), bottom: Math.max(u.bottom, r.bottom) }));

  // The keyboards' panels (every form has one); the one slid into the window is open.
  const panels = keyboard.panel ? [...document.querySelectorAll(keyboard.panel)] : [];
  const openPanels = panels.filter((panel) => {
    if (!drawn(panel)) return false;
    const r = panel.getBoundingClientRect();
    return r.top < vh - 8 && r.bottom > 8 && r.width > 0;
  });
  const keyboardOpen = openPanels.length > 0;
  const inKeyboard = (el) => panels.some((panel) => panel.contains(el));
  const inOpenKeyboard = (el) => openPanels.some((panel) => panel.contains(el));

  // Under a dialog laid over the whole window (the top one at the window's centre), the page is out of sight.
  const centreHit = topAt(vw / 2, vh / 2);
  // The outermost layer or frame around the centre that covers the whole window (a dialog's positioner around its content).
  const covers = (el) => inside(viewport, rectOf(el.getBoundingClientRect()));
  let topLayer = null;
  for (let a = centreHit ? layerOf(centreHit) || frameOf(centreHit) : null; a; a = a.parentElement ? layerOf(a.parentElement) || frameOf(a.parentElement) : null)
    if (covers(a)) topLayer = a;
  const topLayerCovers = !!topLayer;
  // A layer of its own (a pop-up list) is seen beside the top one; one that covers the window as well
  // (an earlier dialog under a later one) lies under it.
  const underTopLayer = (el) => {
    for (let a = layerOf(el); a; a = a.parentElement ? layerOf(a.parentElement) : null) if (!a.contains(topLayer) && covers(a)) return true;
    return false;
  };
  const outOfSight = (el) =>
    topLayerCovers && !topLayer.contains(el) && (!(layerOf(el) && !layerOf(el).contains(topLayer)) || underTopLayer(el)) && !inKeyboard(el);

  const fixedMemo = new Map();
  const fixedAround = (el) => {
    if (!el || el === document.body) return false;
    if (fixedMemo.has(el)) return fixedMemo.get(el);
    const answer = style(el).position === "fixed" || fixedAround(el.parentElement);
    fixedMemo.set(el, answer);
    return answer;
  };

  const SKIP_TAGS = new Set(["SCRIPT", "STYLE", "NOSCRIPT", "TEMPLATE", "OPTION", "svg", "SVG", "TITLE", "HEAD", "BR"]);

  for (const el of all) {
    if (SKIP_TAGS.has(el.tagName) || el.closest("svg")) continue;
    const isControl = el.matches(CONTROLS);
    const lines = ownLines(el);
    if (!isControl && lines.length === 0) continue;
    if (ignored(el) || !drawn(el) || outOfSight(el)) continue;
    if (inKeyboard(el)) continue;
    const whole = rectOf(el.getBoundingClientRect());
    // A text's lines, within its own box: a font's ascent may reach past a tight line box.
    const full = lines.length > 0 && !isControl ? meet(union(lines), whole) : whole;
    if (full.right - full.left < 2 || full.bottom - full.top < 2) continue;
    // Wholly clipped by a box that does not scroll it (a slide off its track, a closed panel), or
    // wholly out of the window in a fixed panel slid away: hidden on purpose. Not what a scroll area
    // in the window brings up from beyond its end (a fixed page frame's last rows).
    if (empty(meet(full, viewport)) && fixedAround(el) && !scrolledOutOfView(el, full)) continue;
    // Parked before the document's start, where no scrolling ever reaches (a chart's text measurer).
    if (full.bottom + window.scrollY < 0 || full.right + window.scrollX < 0) continue;
    const hidden = clipOf(el, "hidden");
    if (empty(meet(full, hidden))) continue;
    const inControl = !isControl && el.parentElement && el.parentElement.closest(CONTROLS);

    // Cut: a line partly drawn across the edge of a box with hidden overflow.
    if (lines.length > 0 && !matches(el, uncut)) {
      let cut = null;
      for (let a = el; a && a !== document.body && !cut; a = a.parentElement) {
        const s = style(a);
        if (scrolls(s.overflowY) || scrolls(s.overflowX) || s.position === "fixed") break;
        if (!clips(s.overflowX) && !clips(s.overflowY)) continue;
        const pad = paddingBox(a);
        const clamped = s.webkitLineClamp && s.webkitLineClamp !== "none";
        const checked = clamped ? lines.slice(0, 1) : lines;
        for (const line of checked) {
          const across = (low, high, edgeLow, edgeHigh) => high > edgeLow + TOL && low < edgeHigh - TOL && (low < edgeLow - TOL || high > edgeHigh + TOL);
          if (clips(s.overflowY) && across(line.top, line.bottom, pad.top, pad.bottom)) {
            cut = { a, how: `${Math.round(pad.bottom - pad.top)} px high for a line of ${Math.round(line.bottom - line.top)} px` };
            break;
          }
          let ellipsis = false;
          for (let b = el; b && b !== a.parentElement; b = b.parentElement) if (style(b).textOverflow === "ellipsis") ellipsis = true;
          if (clips(s.overflowX) && !ellipsis && across(line.left, line.right, pad.left, pad.right)) {
            cut = { a, how: `${Math.round(pad.right - pad.left)} px wide for text ${Math.round(line.right - line.left)} px wide, no ellipsis` };
            break;
          }
        }
      }
      if (cut) report("cut", el, full, `${describe(cut.a)} (overflow hidden, ${cut.how})`);
    }
    if (inControl) continue;

    // Too small to press: under the kit's icon size, and no finger's area drawn around it.
    if (opts.touch && el.matches(PRESSED)) {
      const w = whole.right - whole.left;
      const h = whole.bottom - whole.top;
      if (w < ICON - TOL || h < ICON - TOL) {
        const area = getComputedStyle(el, "::before");
        const placed = area.content !== "none" && area.position === "absolute";
        const aw = Math.max(w, placed ? parseFloat(area.width) || 0 : 0);
        const ah = Math.max(h, placed ? parseFloat(area.height) || 0 : 0);
        if (aw < FINGER - TOL || ah < FINGER - TOL) report("small", el, whole, `a press area of ${Math.round(aw)}x${Math.round(ah)} px, less than a finger's ${FINGER}`);
      }
    }

    // Out of reach: not wholly in the window, and no scroll area brings it clear of what is pinned.
    // What a box hiding its overflow leaves out is told as a cut, not as out of reach.
    const r = meet(full, hidden);
    const scroller = scrollerOf(el);
    const frame = clipOf(el, "scroll");
    if (opts.inView && isControl && !inside(r, frame)) {
      report("out-of-view", el, r, scroller ? `${describe(scroller === root ? document.body : scroller)} (shown only once scrolled)` : "the window's edge");
      continue;
    }
    if (!inside(r, frame)) {
      const band = scroller && bandOf(scroller, el);
      if (!scroller || !reachable(r, scroller, band)) {
        const room = scroller && `${Math.round(band.top)}..${Math.round(band.bottom)} clear${band.under ? ` of ${describe(band.under)}` : ""}, scrolls ${scroller.scrollHeight - scroller.clientHeight} px`;
        report("out-of-reach", el, r, scroller ? `${describe(scroller === root ? document.body : scroller)} (scroll area ${room}: cannot bring it clear)` : "the window's edge");
        continue;
      }
    }

    // Covered: something from another part of the screen is hit at its centre or at two corners.
    // A box that lets presses through is never hit itself, so it cannot be told from what covers it.
    if (style(el).pointerEvents === "none") continue;
    // Corner points inside a rounded corner's arc: a press beyond the arc lands beneath on purpose.
    const es = style(el);
    const radius = Math.max(...["borderTopLeftRadius", "borderTopRightRadius", "borderBottomLeftRadius", "borderBottomRightRadius"].map((k) => parseFloat(es[k]) || 0));
    const inset = Math.min(Math.max(3, 0.3 * radius), (r.right - r.left) / 4, (r.bottom - r.top) / 4);
    const points = [
      [(r.left + r.right) / 2, (r.top + r.bottom) / 2],
      [r.left + inset, r.top + inset],
      [r.right - inset, r.top + inset],
      [r.left + inset, r.bottom - inset],
      [r.right - inset, r.bottom - inset],
    ];
    let coveredCorners = 0;
    let coverer = null;
    let centreCovered = false;
    let looked = 0;
    let underFrame = 0;
    const frameHits = [];
    for (let i = 0; i < points.length; i++) {
      const [x, y] = points[i];
      if (x < 0 || y < 0 || x >= vw || y >= vh) continue;
      looked++;
      const hit = topAt(x, y);
      if (!hit || related(hit, el)) continue;
      const hitLayer = layerOf(hit);
      // Under a layer laid over the page on purpose (a dialog, a pop-up list): not the top layer.
      if (hitLayer && !hitLayer.contains(el)) {
        if (i === 0) break;
        continue;
      }
      // A frame over the page's layout hides what it covers wholly; its edge must not cut across a control or a text.
      const hitFrame = frameOf(hit);
      if (hitFrame && !hitFrame.contains(el)) {
        underFrame++;
        frameHits.push([i, hit]);
        continue;
      }
      if (inKeyboard(hit) && !inOpenKeyboard(hit)) continue;
      // The open keyboard lies over what stays in place (footers); what scrolls must scroll clear of it.
      if (inOpenKeyboard(hit) && !scroller) continue;
      const block = covererOf(hit, el);
      if (allowed(hit, el) || allowed(block, el)) continue;
      // What does not scroll with it (a footer, the keyboard) is fine when the scroll area can bring it clear.
      const stays = scroller && (pinnedWithin(hit, scroller, el) || (!scroller.contains(block) && block));
      if (stays && reachable(r, scroller, bandOf(scroller, el, { el: stays, r: rectOf(stays.getBoundingClientRect()) }))) continue;
      coverer = coverer || hit;
      if (i === 0) centreCovered = true;
      else coveredCorners++;
    }
    if (underFrame > 0 && underFrame === looked) continue;
    for (const [i, hit] of frameHits) {
      coverer = coverer || hit;
      if (i === 0) centreCovered = true;
      else coveredCorners++;
    }
    if (coverer && (centreCovered || coveredCorners >= 2)) report("covered", el, r, describe(coverer));
  }

  // An open keyboard is drawn on top, and the focused field with its error text lies above it.
  for (const panel of openPanels) {
    // A dialog opened over the form a keyboard types into (its outcome) hides both until it closes.
    const typedInto = document.activeElement;
    const typing = typedInto && typedInto.matches("input, textarea, [contenteditable='true']") && topLayer && topLayer.contains(typedInto);
    if (topLayerCovers && !topLayer.contains(panel) && !typing) continue;
    const top = panel.getBoundingClientRect().top;
    for (const key of keyboard.key ? panel.querySelectorAll(keyboard.key) : []) {
      const r = rectOf(key.getBoundingClientRect());
      if (empty(r)) continue;
      const hit = topAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      if (!hit || !panel.contains(hit)) {
        report("keyboard-under", key, r, describe(hit));
        break;
      }
    }
    const focused = document.activeElement;
    if (focused && focused !== document.body && !panel.contains(focused)) {
      const field = focused.closest('[data-scope="field"][data-part="root"]') || focused;
      const error = field.querySelector('[data-part="error-text"]');
      for (const el of error ? [focused, error] : [focused]) {
        const r = rectOf(el.getBoundingClientRect());
        if (r.bottom > top + TOL) {
          report("under-keyboard", el, r, describe(panel));
          continue;
        }
        // Typed blind: something of its own screen (a footer raised with the keyboard) lies over it.
        const hit = topAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        if (hit && !related(hit, el) && !field.contains(hit) && !allowed(hit, el)) report("typed-covered", el, r, describe(hit));
      }
    }
    // The buttons that finish the dialog (or wizard) being typed into: at least one in sight above the keyboard.
    const frame = layerOf(panel) || (focused && frameOf(focused));
    for (const bar of frame && keyboard.footer ? frame.querySelectorAll(keyboard.footer) : []) {
      if (!drawn(bar) || bar.parentElement.closest(keyboard.footer)) continue;
      const buttons = [...bar.querySelectorAll("button")].filter((button) => drawn(button) && !empty(rectOf(button.getBoundingClientRect())));
      const inSight = (button) => {
        const r = button.getBoundingClientRect();
        return r.bottom <= top + TOL && r.top >= 0 && onTopAt(button, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
      };
      if (buttons.length > 0 && !buttons.some(inSight)) report("finish-under-keyboard", buttons[0], rectOf(buttons[0].getBoundingClientRect()), describe(panel));
    }
  }
  // Room made for a keyboard (under the page's root, a dialog's body) while none is open or opening.
  const opening = keyboard.opening ? panels.some((panel) => panel.matches(keyboard.opening)) : false;
  if (keyboard.room && !keyboardOpen && !opening)
    for (const el of document.querySelectorAll(keyboard.room)) report("keyboard-room", el, rectOf(el.getBoundingClientRect()), "no keyboard open");
  return findings;
}
