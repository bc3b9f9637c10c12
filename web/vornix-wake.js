// "Keep the screen on": the screen wake lock, where the browser has one, held while the box is
// ticked and the page is shown. The browser lets the lock go whenever the page is hidden, so it
// is asked for again each time the page is shown again. The choice is kept in local storage.
"use strict";

(function () {
  const storageKey = "vornix.keepScreenOn";
  const label = document.getElementById("keep-screen-on");
  if (!label || !("wakeLock" in navigator)) return;
  const box = label.querySelector("input");
  const state = document.getElementById("keep-screen-state");
  let lock = null;
  let asking = false;

  function hold() {
    if (!box.checked || lock || asking || document.visibilityState !== "visible") return;
    asking = true;
    navigator.wakeLock.request("screen").then(function (sentinel) {
      asking = false;
      lock = sentinel;
      state.hidden = true;
      sentinel.addEventListener("release", function () {
        if (lock === sentinel) lock = null;
      });
      if (!box.checked) letGo();
    }, function (reason) {
      asking = false;
      state.textContent = "The browser did not allow it (" + (reason && reason.message || reason) + ").";
      state.hidden = false;
    });
  }

  function letGo() {
    const held = lock;
    lock = null;
    if (held) held.release().catch(function () {});
  }

  try {
    box.checked = localStorage.getItem(storageKey) === "on";
  } catch (e) {
    box.checked = false;
  }
  box.addEventListener("change", function () {
    try {
      localStorage.setItem(storageKey, box.checked ? "on" : "off");
    } catch (e) {
      // Storage may be refused: the box then holds for this visit only.
    }
    if (box.checked) hold();
    else letGo();
  });
  document.addEventListener("visibilitychange", hold);
  label.hidden = false;
  hold();
})();
