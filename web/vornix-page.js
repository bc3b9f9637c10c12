// The page around the saver's module (vornix.js, its WebAssembly inside): the canvas at the
// device's pixels, the 20 ms ticks paced by the browser's animation frames and none while the
// page is hidden, the keys, the pointer and the full screen; the panel and the settings' keeping
// are vornix-panel.js's, the screen's wake lock vornix-wake.js's. Served from a web address, the
// page is kept for use offline by its service worker (vornix-offline.js). Page options beside
// the settings: still=N shows the frame of tick N and holds it.
"use strict";

(function () {
  const tickMs = 20;

  const canvas = document.getElementById("saver");
  const message = document.getElementById("message");

  // What the page has done, for people and programs measuring it: the milliseconds of each
  // animation frame's ticks (the module's tick, drawing and copy into the picture) and of its
  // copy onto the canvas, the last 2000 to 3000 frames.
  const page = { ready: false, ticks: 0, tickMs: [], drawMs: [], stopped: false };
  window.vornixPage = page;

  function say(text) {
    message.textContent = text;
    message.hidden = false;
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    say("Vornix runs in the page as WebAssembly, which this browser does not offer (or has turned off). " +
        "A current Firefox, Chrome, Edge or Safari shows it.");
    return;
  }
  if (typeof VornixModule !== "function" || typeof VornixPanel !== "function" ||
      typeof VornixShapeFile !== "function") {
    say("The page's scripts vornix.js, vornix-panel.js and vornix-shape-file.js did not load: they belong " +
        "in the same folder as this page.");
    return;
  }

  VornixModule().then(run, function (reason) {
    say("The saver's module in vornix.js did not start (" + reason + ").");
  });
  // Served from a web address the page can be installed and kept for use offline; opened as a
  // file it has no manifest (browsers refuse to read it there) and no service worker.
  if (/^https?:$/.test(location.protocol)) {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("vornix-offline.js").catch(function () {});
  }

  function run(module) {
    const api = {
      settings: module.cwrap("vornix_settings", "string", []),
      set: module.cwrap("vornix_set", "number", ["string", "string"]),
      get: module.cwrap("vornix_get", "string", ["string"]),
      start: module.cwrap("vornix_start", null, ["number", "number"]),
      resize: module.cwrap("vornix_resize", null, ["number", "number"]),
      pixelRatio: module.cwrap("vornix_pixel_ratio", null, ["number"]),
      advance: module.cwrap("vornix_advance", null, ["number"]),
      runDrawn: module.cwrap("vornix_run_drawn", null, ["number"]),
      ticks: module.cwrap("vornix_ticks", "number", []),
      stopped: module.cwrap("vornix_stopped", "number", []),
      key: module.cwrap("vornix_key", "number", ["number"]),
      press: module.cwrap("vornix_press", null, ["number", "number", "number"]),
      move: module.cwrap("vornix_move", null, ["number", "number"]),
      release: module.cwrap("vornix_release", null, []),
      picture: module.cwrap("vornix_picture", "number", []),
      width: module.cwrap("vornix_width", "number", []),
      height: module.cwrap("vornix_height", "number", []),
      takeBands: module.cwrap("vornix_take_changed_bands", "number", []),
    };
    const settings = JSON.parse(api.settings()).settings;
    page.settings = settings.map(function (s) { return s.name; });
    const context = canvas.getContext("2d", { alpha: false });
    const address = new URLSearchParams(location.search);
    const still = /^[0-9]{1,7}$/.test(address.get("still") || "") ? Math.max(1, Number(address.get("still"))) : 0;
    let image = null;  // the module's picture as the canvas's image data, made again when it moves
    let nextTick = 0;
    let wasHidden = false;
    let panel = null;

    function changed() {
      panel.keep();
      if (still) showStill();
    }

    // The canvas at the device's pixels; the saver's window follows its size.
    function fit(width, height) {
      width = Math.max(1, Math.round(width));
      height = Math.max(1, Math.round(height));
      api.pixelRatio(window.devicePixelRatio || 1);
      if (width === canvas.width && height === canvas.height && image) return;
      canvas.width = width;
      canvas.height = height;
      api.resize(width, height);
      image = null;
      if (still) showStill();
      else draw(true);
    }

    // What changed in the picture since the last call onto the canvas (all of it when asked), a
    // band of rows at a time: the canvas converts only the pixels of each band's rectangle.
    function draw(all) {
      const width = api.width(), height = api.height();
      const at = api.takeBands();
      const bands = new Int32Array(module.HEAP32.buffer, at + 4, 4 * module.HEAP32[at >> 2]);
      if (!image || image.data.buffer !== module.HEAPU8.buffer) {
        const bytes = new Uint8ClampedArray(module.HEAPU8.buffer, api.picture(), width * height * 4);
        image = new ImageData(bytes, width, height);
        all = true;
      }
      if (all) {
        context.putImageData(image, 0, 0);
        return;
      }
      for (let k = 0; k < bands.length; k += 4)
        context.putImageData(image, 0, 0, bands[k], bands[k + 1], bands[k + 2] - bands[k], bands[k + 3] - bands[k + 1]);
    }

    function showStill() {
      api.start(canvas.width, canvas.height);
      api.runDrawn(still);
      image = null;
      draw(true);
      page.ticks = api.ticks();
    }

    function frame(now) {
      requestAnimationFrame(frame);
      // A hidden page rests, and owes no ticks for that time when it is shown again.
      if (document.hidden) {
        wasHidden = true;
        return;
      }
      if (wasHidden) {
        wasHidden = false;
        nextTick = now;
      }
      if (now < nextTick) return;
      const due = Math.floor((now - nextTick) / tickMs) + 1;
      nextTick += due * tickMs;
      const begin = performance.now();
      api.advance(due);
      const ticked = performance.now();
      draw(false);
      const end = performance.now();
      for (const [list, ms] of [[page.tickMs, ticked - begin], [page.drawMs, end - ticked]]) {
        list.push(ms);
        if (list.length > 3000) list.splice(0, 1000);
      }
      page.ticks = api.ticks();
      if (Boolean(api.stopped()) !== page.stopped) {
        page.stopped = !page.stopped;
        if (page.stopped) say("This shape could not be drawn, so the animation has stopped. Choose another one.");
        else message.hidden = true;
      }
    }

    // Browsers give a hidden page no animation frames, so the first one after it is shown again
    // would otherwise bring every tick of the time between.
    document.addEventListener("visibilitychange", function () {
      if (document.hidden) wasHidden = true;
    });

    // Letter keys by their capital and the main row's digits, as the Windows saver knows them.
    function virtualKey(event) {
      const m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code);
      return m ? (m[1] || m[2]).charCodeAt(0) : -1;
    }

    // The keys steer wherever the focus is, but in a field that takes text.
    function takesText(element) {
      return element instanceof HTMLTextAreaElement || element.isContentEditable ||
             (element instanceof HTMLInputElement &&
              !["checkbox", "radio", "range", "button", "submit", "reset", "color"].includes(element.type));
    }

    document.addEventListener("keydown", function (event) {
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      if (event.target instanceof HTMLElement && takesText(event.target)) return;
      if (api.key(virtualKey(event))) {
        event.preventDefault();
        changed();
      }
    });

    // Dragging turns the shape: the left button in 4-space, the right one (or Shift) the 3D image.
    // A still frame is the frame of its tick, and stays so.
    canvas.addEventListener("pointerdown", function (event) {
      if (still || (event.button !== 0 && event.button !== 2)) return;
      canvas.setPointerCapture(event.pointerId);
      api.press(Math.round(event.offsetX), Math.round(event.offsetY), event.button === 2 || event.shiftKey ? 1 : 0);
    });
    canvas.addEventListener("pointermove", function (event) {
      if (canvas.hasPointerCapture(event.pointerId)) api.move(Math.round(event.offsetX), Math.round(event.offsetY));
    });
    canvas.addEventListener("pointerup", function () { api.release(); });
    canvas.addEventListener("pointercancel", function () { api.release(); });
    canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });

    function toggleFullScreen() {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(function () {});
    }
    const fullScreen = document.getElementById("fullscreen");
    fullScreen.hidden = !document.fullscreenEnabled;
    fullScreen.addEventListener("click", toggleFullScreen);
    canvas.addEventListener("dblclick", toggleFullScreen);
    document.getElementById("defaults").addEventListener("click", function () {
      for (const s of settings) api.set(s.name, s.default);
      changed();
    });

    panel = VornixPanel(api, settings, still, changed);
    const dpr = window.devicePixelRatio || 1;
    api.pixelRatio(dpr);
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * dpr));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * dpr));
    api.start(canvas.width, canvas.height);
    panel.keep();
    // After the start, so that a kept file whose hull fails is said so.
    let sayTimer = 0;
    VornixShapeFile(module, function (text) {
      say(text);
      clearTimeout(sayTimer);
      sayTimer = setTimeout(function () { if (!page.stopped) message.hidden = true; }, 10000);
    }, function () {
      if (still) showStill();
    });
    const resizes = new ResizeObserver(function (entries) {
      const entry = entries[entries.length - 1];
      const device = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      if (device) fit(device.inlineSize, device.blockSize);
      else fit(entry.contentRect.width * (window.devicePixelRatio || 1),
               entry.contentRect.height * (window.devicePixelRatio || 1));
    });
    try {
      resizes.observe(canvas, { box: "device-pixel-content-box" });
    } catch (e) {
      resizes.observe(canvas);
    }
    if (still) {
      showStill();
    } else {
      draw(true);
      requestAnimationFrame(function (now) {
        nextTick = now;
        frame(now);
      });
    }
    page.ready = true;
  }
})();
