#!/bin/sh
# Renders a manual page the way man does and fails on any warning of groff; skipped (77) where
# groff is missing.
command -v groff >/dev/null || { echo "groff is not installed"; exit 77; }
warnings=$(groff -ww -man -Tutf8 "$1" 2>&1 >/dev/null) || { echo "$warnings"; exit 1; }
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
