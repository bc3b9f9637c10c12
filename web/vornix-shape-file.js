// The page's shape file: a file of 4D points chosen with the panel's open button or dropped on
// the page, shown in place of the chosen shape and kept in local storage for the next visit.
// The module reads it (a text of "x y z w" lines or a 4OFF/nOFF file) and says what is wrong
// with one that makes no shape.
"use strict";

// module: the saver's module; say(text): shows a message for a while; onChange: called after the
// shape on show changed.
window.VornixShapeFile = function (module, say, onChange) {
  const storageKey = "vornix.shapeFile";
  const largest = 16 * 1024 * 1024;
  const buffer = module.cwrap("vornix_shape_file_buffer", "number", ["number"]);
  const use = module.cwrap("vornix_shape_file", "string", ["number", "string"]);
  const chooser = document.getElementById("shape-file");
  const shown = document.getElementById("shape-file-name");
  const clear = document.getElementById("shape-file-clear");

  function showName(name) {
    shown.textContent = name || "none";
    clear.hidden = !name;
  }

  // The bytes as the module's shape; "" or what is wrong with them.
  function give(bytes, name) {
    if (bytes.length > largest) return "the file is larger than 16 MB";
    const at = buffer(bytes.length);
    if (bytes.length && !at) return "the file cannot be read";
    module.HEAPU8.set(bytes, at);
    return use(bytes.length, name);
  }

  // Bytes kept as a string of one character each, which storage holds whatever the file is.
  function keep(bytes, name) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    try {
      localStorage.setItem(storageKey, JSON.stringify({ name: name, bytes: text }));
      return true;
    } catch (e) {
      return false;
    }
  }

  function forget() {
    try {
      localStorage.removeItem(storageKey);
    } catch (e) {
      // Storage refused: nothing was kept.
    }
  }

  function open(file) {
    file.arrayBuffer().then(function (data) {
      const bytes = new Uint8Array(data);
      const problem = give(bytes, file.name);
      onChange();
      if (problem) {
        say("The shape file " + file.name + " makes no shape: " + problem + ". The chosen shape is shown instead.");
        return;
      }
      showName(file.name);
      if (!keep(bytes, file.name)) {
        forget();
        say("The shape file " + file.name + " is shown, but it is too large for this browser to keep.");
      }
    }, function () {
      say("The shape file " + file.name + " cannot be read.");
    });
  }

  chooser.addEventListener("change", function () {
    if (chooser.files.length) open(chooser.files[0]);
    chooser.value = "";
  });
  clear.addEventListener("click", function () {
    give(new Uint8Array(0), "");
    forget();
    showName("");
    onChange();
  });
  document.addEventListener("dragover", function (event) {
    if (event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files")) event.preventDefault();
  });
  document.addEventListener("drop", function (event) {
    if (!event.dataTransfer || !event.dataTransfer.files.length) return;
    event.preventDefault();
    open(event.dataTransfer.files[0]);
  });

  // The file kept from the last visit.
  let kept = null;
  try {
    kept = JSON.parse(localStorage.getItem(storageKey) || "null");
  } catch (e) {
    kept = null;
  }
  if (kept && typeof kept.name === "string" && typeof kept.bytes === "string") {
    const bytes = Uint8Array.from(kept.bytes, function (c) { return c.charCodeAt(0) & 255; });
    const problem = give(bytes, kept.name);
    onChange();
    if (problem) {
      forget();
      say("The kept shape file " + kept.name + " makes no shape: " + problem + ".");
    } else {
      showName(kept.name);
    }
  } else {
    showName("");
  }
};
