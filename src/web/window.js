// The page's side of the web window: the document's controls, the boxes, the pointer, the beep,
// the quiz files put in the program's in-memory folder, and the events handed to the program.
// Put before the program's own script (--pre-js), so it runs before the program starts.
var burimoraPage = (function () {
  "use strict";

  // In the order of the program's Control.
  const controls = ["Label1", "Text1", "Combo1", "File1", "OKButton"].map(
    (id) => document.getElementById(id));
  // (No destructuring here or below: the optimiser of Debian's emscripten breaks it.)
  const label = controls[0], answerBox = controls[1], answerList = controls[2];
  const fileList = controls[3], okButton = controls[4];
  const form = document.getElementById("form");
  // The program's PageEvent.
  const events = { fileClicked: 0, fileDoubleClicked: 1, ok: 2, openQuizFiles: 3, startShown: 4 };
  // On a touch screen the page is drawn half as large again, as a desktop at 150 %.
  const coarse = window.matchMedia("(pointer: coarse)").matches;
  const dpi = coarse ? 144 : 96;
  if (coarse) document.body.classList.add("coarse");

  let running = false;        // the program is handling an event (perhaps waiting for a box)
  let started = false;
  let layoutRequested = false;
  let composing = false;
  let lastYield = 0;
  let choices = [];           // the answer list's whole lines, which its options shorten
  let fileNames = [];         // the file list's names, exactly as the folder holds them
  let pickerKind = "files";

  // --- Texts between the program and the page ---

  const decoder = new TextDecoder();
  function text(pointer, length) {
    return decoder.decode(HEAPU8.subarray(pointer, pointer + length));
  }
  function newText(string) {
    const size = lengthBytesUTF8(string) + 1;
    const pointer = _malloc(size);
    stringToUTF8(string, pointer, size);
    return pointer;
  }

  // --- Events: one at a time, and none while the program is busy with one, as the program ---
  // --- itself drops them (a modal box keeps the rest of the page from input as well).       ---

  function run(event) {
    if (!started || running) return;
    running = true;
    Promise.resolve(Module.ccall("burimora_event", null, ["number"], [event], { async: true }))
      .finally(() => {
        running = false;
        if (layoutRequested) layOut();
      });
  }

  function layOut() {
    if (running) {
      layoutRequested = true;
      return;
    }
    layoutRequested = false;
    form.style.width = "";
    form.style.height = "";
    form.style.flex = "";
    Module.ccall("burimora_lay_out", null, [], []);
  }

  function isEnter(event) {
    return event.key === "Enter" || event.keyCode === 13;
  }

  // A key of the input method's composition: Enter then commits the text typed, and never
  // presses OK. Browsers tell it in different ways: isComposing, the key code 229, or a
  // composition that has begun and not yet ended.
  function isComposition(event) {
    return event.isComposing || event.keyCode === 229 || composing;
  }

  answerBox.addEventListener("compositionstart", () => { composing = true; });
  answerBox.addEventListener("compositionend", () => { composing = false; });
  answerBox.addEventListener("blur", () => { composing = false; });

  form.addEventListener("keydown", (event) => {
    if (!isEnter(event) || isComposition(event)) return;
    // Enter presses the default button from any control of the form; a held Enter presses it
    // once, so that the question after a box is not answered before it is read.
    event.preventDefault();
    if (event.repeat || okButton.disabled) return;
    run(events.ok);
  });
  document.addEventListener("keydown", (event) => {
    if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "o" &&
        !document.getElementById("box").open) {
      event.preventDefault();
      pickerKind = "files";
      run(events.openQuizFiles);
    }
  });
  okButton.addEventListener("click", () => run(events.ok));
  fileList.addEventListener("change", () => {
    if (fileList.selectedIndex >= 0) run(events.fileClicked);
  });
  fileList.addEventListener("dblclick", (event) => {
    if (event.target.tagName === "OPTION") run(events.fileDoubleClicked);
  });
  window.addEventListener("resize", layOut);

  // --- The controls ---

  function setCaption(caption) {
    // A title of spaces alone would show the page's address instead.
    document.title = caption === "" ? " " : caption;
    document.getElementById("caption").textContent = caption;
  }
  function setShown(control, shown) {
    controls[control].classList.toggle("off", !shown);
  }
  function focus(control) {
    controls[control].focus({ preventScroll: true });
  }
  function setLabel(shown) {
    label.textContent = shown;
    // A screen reader names the answer box by the question it answers, exactly as shown.
    answerBox.setAttribute("aria-label", shown);
  }
  function setAnswer(value) { answerBox.value = value; }
  function answer() { return answerBox.value; }
  function clearChoices() {
    answerList.replaceChildren();
    choices = [];
  }
  function addChoice(shown, whole) {
    answerList.add(new Option(shown));
    choices.push(whole);
    // The student is to make the pick.
    answerList.selectedIndex = -1;
  }
  function selectedChoice() {
    return answerList.selectedIndex < 0 ? "" : choices[answerList.selectedIndex];
  }
  function clearFileNames() {
    fileList.replaceChildren();
    fileNames = [];
  }
  function addFileName(name) {
    fileList.add(new Option(name));
    fileNames.push(name);
    fileList.selectedIndex = -1;
  }
  function selectedFileName() {
    return fileList.selectedIndex < 0 ? "" : fileNames[fileList.selectedIndex];
  }
  function selectFileName(name) {
    const index = fileNames.indexOf(name);
    if (index >= 0) fileList.selectedIndex = index;
  }
  function setOkEnabled(enabled) { okButton.disabled = !enabled; }
  function setBusy(busy) { document.documentElement.classList.toggle("busy", busy); }

  // --- Sizes, in CSS pixels ---

  function clientWidth() { return form.clientWidth; }
  function clientHeight() { return form.clientHeight; }
  // The layout keeps the form from being smaller than its least size; the page then scrolls.
  function setClientWidth(pixels) {
    form.style.width = pixels + "px";
    form.style.flex = "none";
    document.body.style.overflow = "auto";
  }
  function setClientHeight(pixels) {
    form.style.height = pixels + "px";
    form.style.flex = "none";
    document.body.style.overflow = "auto";
  }
  function place(control, left, top, width, height, fitting) {
    const element = controls[control];
    element.style.left = left + "px";
    element.style.top = top + "px";
    if (width >= 0) element.style.width = width + "px";
    if (height >= 0) {
      if (fitting) {
        element.style.height = "";
        height = Math.max(height, element.offsetHeight);
      }
      element.style.height = height + "px";
    }
  }
  function measure(control, what) {
    const element = controls[control];
    const sizes = [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
    return sizes[what];
  }
  function takeLayoutRequest() {
    const requested = layoutRequested;
    layoutRequested = false;
    return requested;
  }

  // --- The boxes ---

  const box = document.getElementById("box");
  // The design's three icons: exclamation, stop, information.
  const icons = [
    '<svg viewBox="0 0 32 32" aria-hidden="true"><path d="M16 2 31 29H1z" fill="#f5c400" ' +
      'stroke="#8a6d00"/><path d="M14.5 10h3l-.6 11h-1.8zM14.5 23.5h3v3h-3z" fill="#000"/></svg>',
    '<svg viewBox="0 0 32 32" aria-hidden="true"><circle cx="16" cy="16" r="15" fill="#d92b2b" ' +
      'stroke="#8b0000"/><path d="M10 10l12 12M22 10 10 22" stroke="#fff" stroke-width="3.5"/>' +
      '</svg>',
    '<svg viewBox="0 0 32 32" aria-hidden="true"><circle cx="16" cy="16" r="15" fill="#1d6fd6" ' +
      'stroke="#0b3d91"/><circle cx="16" cy="9" r="2.2" fill="#fff"/>' +
      '<path d="M13.5 13h4v11h2v2h-7v-2h2v-9h-1z" fill="#fff"/></svg>',
  ];

  // Resolves once the student has dismissed the box (OK, Enter, Space or Escape).
  function showBox(message, title, icon, report) {
    document.getElementById("box-title").textContent = title;
    document.getElementById("box-text").textContent = message;
    document.getElementById("box-icon").innerHTML = icon >= 0 ? icons[icon] : "";
    box.dataset.icon = ["exclamation", "stop", "information"][icon] || "";
    box.classList.toggle("report", report);
    return new Promise((resolve) => {
      box.addEventListener("close", () => resolve(), { once: true });
      box.showModal();
      document.getElementById("box-ok").focus();
    });
  }
  document.getElementById("box-ok").addEventListener("click", () => box.close());
  // The Enter that dismisses a box goes no further, and a held one does not dismiss the next.
  box.addEventListener("keydown", (event) => {
    if (isEnter(event)) {
      event.preventDefault();
      if (!event.repeat) box.close();
    }
  });

  // --- The pointer, the beep, the event pump ---

  let audio = null;
  // A short tone, as the system's beep.
  function beep() {
    try {
      audio = audio || new AudioContext();
      if (audio.state === "suspended") audio.resume();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.type = "square";
      tone.frequency.value = 880;
      volume.gain.value = 0.05;
      tone.connect(volume).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (error) {
      // A browser without sound stays silent.
    }
  }

  function shouldYield() { return performance.now() - lastYield >= 16; }
  function yieldToBrowser() {
    return new Promise((resolve) => setTimeout(() => {
      lastYield = performance.now();
      resolve();
    }, 0));
  }

  // A record file, offered as a download under its name.
  function offerDownload(name, bytes) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The folder the student picked for the records this session (the File System Access API of
  // Chrome and Edge), null before it is asked for, false where there is none to pick or the
  // student picked none: then each record file is offered as a download instead.
  let recordFolder = window.showDirectoryPicker ? null : false;

  // Asked for once a session, when the first record is written: within the OK press that
  // finished the quiz, since the browser shows its picker only in answer to the student.
  async function pickedRecordFolder() {
    if (recordFolder === null) {
      try {
        recordFolder = await window.showDirectoryPicker({ id: "burimora-results",
                                                          mode: "readwrite" });
      } catch (error) {
        recordFolder = false;  // none picked: downloads for the rest of the session
      }
    }
    return recordFolder;
  }

  // The bytes of the record file of that name in the picked folder, for the program's record
  // writer to judge and append to as the desktop's does; or what stands there instead: 1 nothing,
  // 2 a folder, 3 no folder picked (or one that cannot be read), and the page's memory is used.
  async function readRecordFile(name) {
    const folder = await pickedRecordFolder();
    if (!folder) return 3;
    try {
      const handle = await folder.getFileHandle(name);
      return new Uint8Array(await (await handle.getFile()).arrayBuffer());
    } catch (error) {
      if (error.name === "NotFoundError") return 1;
      if (error.name === "TypeMismatchError") return 2;
      console.warn("ブリモラ: the record file could not be read from the folder:", error);
      return 3;
    }
  }

  // Writes what the program appended at the size the file had when it was read; false when it
  // could not, and the program offers the whole file as a download instead.
  async function writeRecordFile(name, at, bytes) {
    try {
      const handle = await recordFolder.getFileHandle(name, { create: true });
      const writable = await handle.createWritable({ keepExistingData: true });
      await writable.seek(at);
      await writable.write(bytes);
      await writable.close();
      return true;
    } catch (error) {
      console.warn("ブリモラ: the record could not be written to the folder:", error);
      return false;
    }
  }

  // --- Quiz files in the program's in-memory folder ---

  // The parts of a file's name inside its folder; null for one that would leave the folder or
  // names nothing.
  function partsOf(name) {
    const parts = name.split("/");
    const bad = (part) => part === "" || part === "." || part === ".." || part.includes("\0");
    return parts.some(bad) ? null : parts;
  }

  // Writes the files (name, bytes) into a new folder of that name, a number after it where one
  // of that name was made before, and gives the folder's path.
  function putFolder(folderName, files) {
    let folder = "/" + (folderName.replace(/[\/\0]/g, "") || "問題");
    for (let n = 2; FS.analyzePath(folder).exists; ++n) folder = folder.replace(/-\d+$/, "") + "-" + n;
    FS.mkdir(folder);
    for (const file of files) {
      // A file that cannot be put there is left out, and the others are still listed.
      const parts = partsOf(file.name);
      try {
        if (parts === null) throw new Error("no name inside the folder");
        let path = folder;
        for (const part of parts.slice(0, -1)) {
          path += "/" + part;
          if (!FS.analyzePath(path).exists) FS.mkdir(path);
        }
        FS.writeFile(path + "/" + parts[parts.length - 1], file.bytes);
      } catch (error) {
        console.warn("ブリモラ: " + file.name + " is left out:", error);
      }
    }
    return folder;
  }

  function bytesOfBase64(data) {
    const binary = atob(data);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // The folder the checker put in the page (burimora-check --web), or none.
  function embeddedFolder() {
    try {
      const folder = JSON.parse(document.getElementById("burimora-folder").textContent);
      const files = (folder.files || []).map((file) => ({
        name: String(file.name), bytes: bytesOfBase64(String(file.data)) }));
      return files.length ? { name: String(folder.folder || ""), files } : null;
    } catch (error) {
      console.error("ブリモラ: the folder in the page cannot be read:", error);
      return null;
    }
  }

  function putStartFolder() {
    const embedded = embeddedFolder();
    Module.burimoraFolder = embedded ? putFolder(embedded.name, embedded.files) : putFolder("問題", []);
    document.getElementById("opening").hidden = embedded !== null;
  }

  const filePicker = document.getElementById("file-picker");
  const folderPicker = document.getElementById("folder-picker");
  // A folder picker where the browser has one (not on an iPad).
  if ("webkitdirectory" in folderPicker && !/iPad|iPhone/.test(navigator.userAgent)) {
    folderPicker.webkitdirectory = true;
    document.getElementById("open-folder").hidden = false;
  }
  document.getElementById("open-files").addEventListener("click", () => {
    pickerKind = "files";
    run(events.openQuizFiles);
  });
  document.getElementById("open-folder").addEventListener("click", () => {
    pickerKind = "folder";
    run(events.openQuizFiles);
  });

  // The files the student picks, as a folder of the program's memory; null when none were
  // picked. A picked folder keeps its inner folders, where a class list may lie.
  function chooseQuizFiles() {
    const picker = pickerKind === "folder" ? folderPicker : filePicker;
    return new Promise((resolve) => {
      let answered = false;
      const answer = async (files) => {
        if (answered) return;
        answered = true;
        picker.removeEventListener("change", changed);
        picker.removeEventListener("cancel", cancelled);
        window.removeEventListener("focus", refocused);
        if (!files || files.length === 0) return resolve(null);
        const read = [];
        let folderName = "開いたファイル";
        for (const file of files) {
          let name = file.name;
          if (picker === folderPicker && file.webkitRelativePath) {
            const parts = file.webkitRelativePath.split("/");
            folderName = parts[0];
            name = parts.slice(1).join("/");
          }
          read.push({ name, bytes: new Uint8Array(await file.arrayBuffer()) });
        }
        picker.value = "";
        resolve(putFolder(folderName, read));
      };
      const changed = () => answer(Array.from(picker.files));
      const cancelled = () => answer(null);
      // Where the browser tells no cancel, the page's focus coming back without files does.
      const refocused = () => setTimeout(() => { if (!picker.files.length) answer(null); }, 1000);
      picker.addEventListener("change", changed);
      picker.addEventListener("cancel", cancelled);
      window.addEventListener("focus", refocused);
      picker.click();
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(putStartFolder);

  // The window is on screen once the program has made it: what the start has to tell follows,
  // as an event of its own.
  function programStarted() {
    started = true;
    layOut();
    setTimeout(() => run(events.startShown), 0);
  }

  return {
    text, newText, setCaption, setShown, focus, setLabel, setAnswer, answer, clearChoices,
    addChoice, selectedChoice, clearFileNames, addFileName, selectedFileName, selectFileName,
    setOkEnabled, setBusy, beep, dpi: () => dpi, clientWidth, clientHeight, setClientWidth,
    setClientHeight, place, measure, takeLayoutRequest, showBox, shouldYield, yieldToBrowser,
    chooseQuizFiles, offerRecord: offerDownload, readRecordFile, writeRecordFile,
    started: programStarted,
    // For tests: whether the program has started, and is handling an event.
    isStarted: () => started,
    isRunning: () => running,
  };
})();

// The program is held in the page gzip-compressed (src/web/compress_program.py), a third of the
// bytes the browser must read before it can start; the browser's own DecompressionStream opens
// it, and the program compiles while it is being opened.
// A browser too old to open it (Safari before iPadOS 16.4) is told so in the page, in place of the
// window, rather than leaving the pupil an empty page.
Module["instantiateWasm"] = function (imports, receive) {
  const cannotStart = (error) => {
    document.getElementById("form").hidden = true;
    document.getElementById("cannot-start").hidden = false;
    abort("the program in the page cannot be started: " + error);
  };
  if (typeof DecompressionStream !== "function" ||
      typeof WebAssembly.instantiateStreaming !== "function") {
    cannotStart("the browser has no DecompressionStream or streaming WebAssembly");
    return {};
  }
  const held = document.getElementById("burimora-program").textContent;
  fetch("data:application/gzip;base64," + held)
    .then((response) => new Response(response.body.pipeThrough(new DecompressionStream("gzip")),
                                     { headers: { "Content-Type": "application/wasm" } }))
    .then((program) => WebAssembly.instantiateStreaming(program, imports))
    .then((result) => receive(result.instance, result.module), cannotStart);
  return {};
};
