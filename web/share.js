// A recording carried in a link: its text compressed with the browser's own CompressionStream
// ('deflate', whose checksum catches an altered link) and written in base64url after '#rec='.
// The fragment never reaches a server. Everything read here is a stranger's input: it is
// bounded, checked, and refused in one line, never shown as markup.

import { joined } from './bytes.js';

export const kLinkTag = 'rec=';
// Far beyond the longest game a person plays (150 levels take a few kilobytes), and small enough
// for a link and the browser's storage.
export const kLargestRecording = 256 * 1024;
export const kRecordingHead = 'gloam-recording ';

const base64urlAlphabet = /^[A-Za-z0-9_-]*$/;

function toBase64url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  if (!base64urlAlphabet.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// All of a stream's bytes, or null once there are more than `limit`.
async function readAtMost(stream, limit) {
  const reader = stream.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      reader.cancel().catch(() => {});
      return null;
    }
    parts.push(value);
  }
  return joined(parts, size);
}

// The text of a recording in UTF-8 bytes, or what is wrong with them, worded to follow
// "the link's recording" or a file's name. The game's own reader checks the rest.
export function recordingText(bytes) {
  if (bytes.length > kLargestRecording) {
    return { problem: `is larger than any recording (${bytes.length} bytes, at most ${kLargestRecording})` };
  }
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return { problem: 'is not text, so not a recording' };
  }
  if (!text.startsWith(kRecordingHead)) return { problem: "is not a recording: its first line is not a recording's" };
  return { text };
}

export async function packRecording(text) {
  const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate'));
  return kLinkTag + toBase64url(await readAtMost(stream, Infinity));
}

// The recording a fragment (without its '#') carries: { text } or { problem }.
export async function unpackRecording(fragment) {
  if (!fragment.startsWith(kLinkTag)) return { problem: 'is not in this link' };
  if (typeof DecompressionStream === 'undefined') return { problem: 'cannot be unpacked by this browser' };
  const packed = fromBase64url(fragment.slice(kLinkTag.length));
  if (packed === null || packed.length === 0) return { problem: 'is damaged: the link holds other characters' };
  let bytes;
  try {
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    bytes = await readAtMost(stream, kLargestRecording);
  } catch {
    return { problem: 'is damaged: the link is cut short or altered' };
  }
  if (bytes === null) return { problem: `is larger than any recording (more than ${kLargestRecording} bytes)` };
  return recordingText(bytes);
}

// The seed a recording's second line names, as decimal digits, or null.
export function recordingSeed(text) {
  const match = /^[^\n]*\nseed ([0-9]{1,20})\r?\n/.exec(text);
  return match ? match[1] : null;
}

// Reads a file a person opened or dropped on the page: { text } or { problem }.
export async function readRecordingFile(file) {
  if (file.size > kLargestRecording) {
    return { problem: `is larger than any recording (${file.size} bytes, at most ${kLargestRecording})` };
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    return { problem: 'cannot be read' };
  }
  return recordingText(bytes);
}
