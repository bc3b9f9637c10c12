// The page's panel and where the settings are kept: one control per setting the saver's module
// describes, the settings read from the page's address (its names and words in any case) or from
// local storage at the start and written back to both at every change, and the panel (with the
// pointer) shown while the pointer moves and hidden again when it rests. A value in the address
// that the page cannot use is named in a note that goes by itself; where the system asks for
// less motion the page starts at the slowest speed that moves and the panel says so.
"use strict";

// api: the module's calls (vornix-page.js); settings: the module's description of them;
// still: the still frame's tick, kept in the address too (0 for none); onChange: called after
// a control changed a setting.
window.VornixPanel = function (api, settings, still, onChange) {
  const storageKey = "vornix.settings";
  const restMs = 3000;  // how long the panel stays after the pointer last moved
  const noteMs = 8000;  // how long a note on the address stays
  const panel = document.getElementById("panel");
  const form = document.getElementById("settings");
  const address = new Map();
  for (const [name, value] of new URLSearchParams(location.search)) address.set(name.toLowerCase(), value);
  // A setting by its name, or by the name older addresses and storage gave it.
  function given(map, s) {
    return map.has(s.name) ? map.get(s.name) : map.get(s.stored);
  }
  const fromAddress = settings.some(function (s) { return given(address, s) !== undefined; });

  // The address's settings when it names any (a link shows its look whole), else the stored ones.
  function chosenValues() {
    let stored = {};
    try {
      stored = JSON.parse(localStorage.getItem(storageKey) || "{}") || {};
    } catch (e) {
      stored = {};
    }
    const values = {};
    for (const s of settings) {
      const value = given(fromAddress ? address : new Map(Object.entries(stored)), s);
      values[s.name] = typeof value === "string" ? value : s.default;
    }
    return values;
  }

  // The settings in force into the controls, the address and local storage.
  function keep() {
    const values = {};
    for (const s of settings) values[s.name] = api.get(s.name);
    for (const control of form.elements) {
      if (!(control.name in values)) continue;
      if (control.type === "checkbox") control.checked = values[control.name] === "on";
      else control.value = values[control.name];
    }
    // A control whose setting has no effect as things are (see-through in wireframe) is greyed.
    for (const s of settings) {
      if (s.needs && form.elements[s.name]) form.elements[s.name].disabled = values[s.needs] === "off";
    }
    const query = new URLSearchParams(values);
    if (still) query.set("still", String(still));
    const link = location.pathname + "?" + query.toString();
    history.replaceState(null, "", link);
    document.getElementById("link").href = link;
    try {
      localStorage.setItem(storageKey, JSON.stringify(values));
    } catch (e) {
      // Storage may be refused (private windows, file pages): the address still keeps them.
    }
  }

  function control(s) {
    const label = document.createElement("label");
    label.title = s.help;
    label.append(s.label);
    let input;
    if (s.type === "choice") {
      input = document.createElement("select");
      // Choices with a group (the shapes, by family) go under its heading.
      let group = null;
      for (const c of s.choices) {
        if (c.group && (!group || group.label !== c.group)) {
          group = document.createElement("optgroup");
          group.label = c.group;
          input.append(group);
        }
        (c.group ? group : input).append(new Option(c.label, c.word));
      }
    } else if (s.type === "switch") {
      input = document.createElement("input");
      input.type = "checkbox";
    } else {
      input = document.createElement("input");
      input.type = "range";
      input.min = s.min;
      input.max = s.max;
    }
    input.name = s.name;
    input.addEventListener(s.type === "number" ? "input" : "change", function () {
      api.set(s.name, input.type === "checkbox" ? (input.checked ? "on" : "off") : input.value);
      onChange();
    });
    if (s.type === "number") {
      const range = document.createElement("span");
      range.className = "range";
      range.append(s.low || "", input, s.high || "");
      label.append(range);
    } else {
      label.append(input);
    }
    return label;
  }

  // The panel is used from the keyboard once Tab moved the focus, until the next click or touch.
  let tabbing = false;
  document.addEventListener("keydown", function (event) {
    if (event.key === "Tab") tabbing = true;
  });
  document.addEventListener("pointerdown", function () { tabbing = false; });

  let restTimer = 0;
  function show() {
    panel.classList.add("shown");
    document.body.classList.remove("resting");
    clearTimeout(restTimer);
    restTimer = setTimeout(function () {
      if (panel.matches(":hover") || (tabbing && panel.contains(document.activeElement))) return;
      // A hidden control keeps no focus, so that no key reaches it unseen.
      if (panel.contains(document.activeElement)) document.activeElement.blur();
      panel.classList.remove("shown");
      document.body.classList.add("resting");
    }, restMs);
  }

  for (const s of settings) form.append(control(s));
  // A value a setting does not take (an old link, a hand-written address) gives its default.
  const values = chosenValues();
  const refused = [];
  for (const s of settings) {
    if (api.set(s.name, values[s.name])) continue;
    api.set(s.name, s.default);
    // Named as the address wrote it.
    if (fromAddress && given(address, s) !== undefined) {
      refused.push((address.has(s.name) ? s.name : s.stored) + "=" + given(address, s));
    }
  }
  if (refused.length > 0) {
    const note = document.getElementById("note");
    note.textContent = "The page cannot use " + refused.join(", ") + " from its address, and shows " +
                       (refused.length > 1 ? "those settings at their defaults." : "that setting at its default.");
    note.hidden = false;
    setTimeout(function () { note.hidden = true; }, noteMs);
  }
  // Less motion asked for: a link that names a speed still shows its own (and the page's own
  // address names the slowest after the first start, which the panel still explains).
  const speed = settings.find(function (s) { return "slowestMoving" in s; });
  const lessMotion = speed && matchMedia("(prefers-reduced-motion: reduce)").matches;
  if (lessMotion && given(address, speed) === undefined) api.set(speed.name, String(speed.slowestMoving));
  if (lessMotion && api.get(speed.name) === String(speed.slowestMoving)) {
    const why = document.createElement("p");
    why.id = "less-motion";
    why.className = "why";
    why.textContent = "The speed starts at its slowest: this system asks for less motion.";
    form.querySelector("[name='" + speed.name + "']").closest("label").after(why);
  }
  document.addEventListener("pointermove", show);
  document.addEventListener("pointerdown", show);
  panel.addEventListener("focusin", show);
  panel.addEventListener("pointerleave", show);
  panel.hidden = false;
  return { keep: keep };
};
