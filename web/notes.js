// Quiet notes below the input line, one for each subject, each replaced rather than added to,
// so the note says one true thing about each.
const note = document.getElementById('note');
const notes = new Map();

export function setNote(subject, text) {
  if (notes.get(subject) === text) return;
  notes.set(subject, text);
  note.textContent = [...notes.values()].join(' ');
}
