#!/bin/sh
# Starts the editor from the directory it is installed in.
cd "$(dirname "$0")" || exit 1
exec ./quillst "$@"
