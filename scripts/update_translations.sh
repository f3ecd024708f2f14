#!/usr/bin/env bash
# Brings translations/pikora_*.ts up to date with the sources: lupdate
# collects every tr() text under src/, then each message whose source text
# is in the language's phrase book (translations/phrases/) gets its
# translation, whatever class the text now lives in. Run it after adding or
# changing texts; it names the texts no phrase book knows yet.
#   --check   leave the files alone; fail when they are not up to date
#   --strict  fail when a text has no translation
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
strict=()
for a in "$@"; do
  case "$a" in
    --check) check=1 ;;
    --strict) strict=(--strict) ;;
    *) echo "usage: $0 [--check] [--strict]" >&2; exit 2 ;;
  esac
done
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for c in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
    [ -n "$c" ] && [ -x "$c" ] && { lupdate=$c; break; }
  done
fi
lconvert=${LCONVERT:-$(dirname "$lupdate")/lconvert}
[ -x "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

languages=(de fr es it pt_BR nl pl ru ja zh_CN)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ts=()
for l in "${languages[@]}"; do
  if [ -f "translations/pikora_$l.ts" ]; then
    cp "translations/pikora_$l.ts" "$work/"
  fi
  ts+=("$work/pikora_$l.ts")
done
# Line numbers and vanished texts stay out: they would make every change of
# the code a change of ten translation files.
"$lupdate" -silent -no-obsolete -locations none -source-language en -extensions cpp,h,ui src -ts "${ts[@]}"
for f in "${ts[@]}"; do
  l=$(basename "$f" .ts); l=${l#pikora_}
  # lupdate takes the language from the file name only for a new file.
  sed -i "s/<TS version=\"\([0-9.]*\)\"[^>]*>/<TS version=\"\1\" language=\"$l\" sourcelanguage=\"en\">/" "$f"
done
status=0
python3 tools/fill_translations.py "${strict[@]}" translations/phrases "${ts[@]}" || status=$?
# Back into Linguist's own layout, so the files diff as Linguist writes them.
for f in "${ts[@]}"; do
  "$lconvert" -i "$f" -o "$f.tmp" && mv "$f.tmp" "$f"
done
if [ "$check" = 1 ]; then
  for l in "${languages[@]}"; do
    if ! cmp -s "$work/pikora_$l.ts" "translations/pikora_$l.ts"; then
      echo "translations/pikora_$l.ts is not up to date: run scripts/update_translations.sh" >&2
      diff -u "translations/pikora_$l.ts" "$work/pikora_$l.ts" | head -40 >&2 || true
      status=1
    fi
  done
else
  cp "${ts[@]}" translations/
fi
exit $status
