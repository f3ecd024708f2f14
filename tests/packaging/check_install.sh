#!/usr/bin/env bash
# Installs Pikora with `cmake --install` into a prefix under DESTDIR and
# checks what a Linux desktop needs of it: every file in place and nothing
# outside DESTDIR, the desktop entry and the AppStream metadata passing
# their validators, the MIME package giving saved games their type (by name
# and by content), each icon at the size its folder says, the manual page,
# and the installed binary answering --version and --help.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID VERSION MIME_TYPE_TOOL "ICON SIZES"
set -euo pipefail
cmake=$1 build=$2 id=$3 version=$4 mime_type=$5 sizes=${6//;/ }

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli xmllint update-mime-database gio xdg-mime mimetype od; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/deps.sh --tests installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=/opt/pikora-check  # any prefix, not only /usr or /usr/local
DESTDIR=$work/root "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2; fail "cmake --install"; }
root=$work/root$prefix
share=$root/share

# The files, and nothing written outside DESTDIR's prefix.
expected=(bin/pikora "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/mime/packages/$id.xml" share/man/man6/pikora.6 "share/icons/hicolor/scalable/apps/$id.svg")
for size in $sizes; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do [ -f "$root/$f" ] || fail "not installed: $f"; done
[ -x "$root/bin/pikora" ] || fail "bin/pikora is not executable"
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] || fail "installed files differ: $(diff <(echo "$wanted") <(echo "$installed") | tr '\n' ' ')"
stray=$(cd "$work/root" && find . -type f ! -path ".$prefix/*")
[ -z "$stray" ] || fail "written outside the prefix: $stray"
echo "installed: ${#expected[@]} files under $prefix"

# Desktop entry: valid, launching the binary with one file, named by the id.
entry=$share/applications/$id.desktop
out=$(desktop-file-validate "$entry" 2>&1) || true
# SingleMainWindow came with version 1.5 of the desktop entry format, which
# desktop-file-validate knows from 0.27 on (Debian 13); Debian 12 has 0.26.
validator=$(dpkg-query -W -f='${Version}' desktop-file-utils 2>/dev/null || echo 0.27)
if dpkg --compare-versions "$validator" lt 0.27; then
  out=$(grep -v 'contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format' <<<"$out" || true)
fi
if grep -qiE 'error|warning' <<<"$out"; then fail "desktop-file-validate: $out"; fi
grep -qx 'Exec=pikora %f' "$entry" || fail "Exec line"
grep -qx 'TryExec=pikora' "$entry" || fail "TryExec line"
# The class Qt gives the window is the application's name; task bars match
# it to this entry.
grep -qx 'StartupWMClass=pikora' "$entry" || fail "StartupWMClass line"
grep -qx 'SingleMainWindow=true' "$entry" || fail "SingleMainWindow line"
grep -q '^Keywords=.' "$entry" || fail "Keywords line"
grep -qx "Icon=$id" "$entry" || fail "Icon line"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "Categories line"
grep -qx 'MimeType=application/x-pikora-picture;application/x-pikora-game;' "$entry" || fail "MimeType line"
# The menus show the desktop's language: every shipped one has its lines.
for l in de fr es it pt_BR nl pl ru ja zh_CN; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$l\]=." "$entry" || fail "no $key[$l] in the desktop entry"
  done
done
echo "desktop entry: valid"

# AppStream: no error and no warning.
meta=$share/metainfo/$id.metainfo.xml
out=$(appstreamcli validate --no-net "$meta" 2>&1) || fail "appstreamcli validate: $out"
if grep -qE '^[EW]:' <<<"$out"; then fail "appstreamcli validate: $out"; fi
grep -q "<id>$id</id>" "$meta" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "metainfo launchable"
grep -q "<release version=\"$version\"" "$meta" || fail "metainfo release $version"
grep -q "<project_license>.*</project_license>" "$meta" || fail "metainfo project_license"
grep -q "<developer id=" "$meta" || fail "metainfo developer"
for l in de fr es it pt-BR nl pl ru ja zh-CN; do
  grep -q "<summary xml:lang=\"$l\">" "$meta" || fail "metainfo summary in $l"
  grep -q "<keyword xml:lang=\"$l\">" "$meta" || fail "metainfo keywords in $l"
done
if grep -q "<url" "$meta"; then fail "metainfo names a web page, and Pikora has none"; fi
echo "metainfo: valid ($(tail -n1 <<<"$out" | sed 's/^[^A-Za-z]*//'))"

# The MIME package: well formed, and in a database made as a desktop's is,
# of shared-mime-info's own package and ours, a saved game is ours for every
# reader a desktop asks (QMimeDatabase, which Qt's file dialog and KDE use;
# GIO, which xdg-mime asks on GNOME, Xfce, MATE and LXDE; File::MimeInfo,
# which it asks everywhere else), though shared-mime-info gives *.pkr to PGP
# keys: a "PKR20" file under its own name or another. A real PGP key named
# .pkr, armored or binary, stays a key, and a text named .pkr is no game.
package=$share/mime/packages/$id.xml
xmllint --noout "$package" || fail "xmllint $package"
freedesktop=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$freedesktop" ] || fail "$freedesktop is missing (shared-mime-info)"
mkdir -p "$work/xdg/mime/packages" "$work/home"
cp "$freedesktop" "$package" "$work/xdg/mime/packages/"
update-mime-database "$work/xdg/mime" 2>"$work/mime.log" || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
grep -q '^application/x-pikora-game:\*\.pkr$' "$work/xdg/mime/globs" || fail "no *.pkr glob in the database"
files=$work/files
mkdir "$files"
printf 'PKR20\0' >"$files/game.pkr"
head -c 400 /dev/zero >>"$files/game.pkr"
cp "$files/game.pkr" "$files/renamed-game"
printf -- '-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmDMEaKQ7rRYJKwYBBAHaRw8BAQdA\n-----END PGP PUBLIC KEY BLOCK-----\n' >"$files/key.pkr"
# A public-key packet as gpg exports an RSA key: tag 6, a two-byte length, version 4.
printf '\x99\x01\x0d\x04\x5f\x00\x00\x00\x01\x08\x00' >"$files/binary-key.pkr"
head -c 260 /dev/zero >>"$files/binary-key.pkr"
printf 'notes\n' >"$files/notes.pkr"
printf 'PKR1 is not it\n' >"$files/other"
cases=(game.pkr=application/x-pikora-game renamed-game=application/x-pikora-game
  key.pkr=application/pgp-keys binary-key.pkr=application/pgp-keys notes.pkr=-game other=-game)

# Each reader with nothing but the test's database, and no desktop, bus or
# display to ask instead.
reader() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID -u MATE_DESKTOP_SESSION_ID \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent GIO_USE_VFS=local \
    XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/xdg" "$@"
}
type_by() {
  local file=$files/$2
  case $1 in
    qt) reader "$mime_type" "$file" | sed 's/^.*: //' ;;
    gio) reader gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p' ;;
    xdg-mime-gnome) reader XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$file" ;;
    xdg-mime) reader xdg-mime query filetype "$file" ;;
  esac
}
for by in qt gio xdg-mime-gnome xdg-mime; do
  for c in "${cases[@]}"; do
    name=${c%%=*} want=${c#*=}
    got=$(type_by "$by" "$name") || fail "$by on $name"
    if [ "$want" = -game ]; then
      [ -n "$got" ] && [ "$got" != application/x-pikora-game ] || fail "$by: $name is $got"
    else
      [ "$got" = "$want" ] || fail "$by: $name is ${got:-nothing}, not $want"
    fi
  done
done
echo "MIME package: saved games ours, PGP keys named .pkr still keys (QMimeDatabase, gio, xdg-mime)"

# Pictures: offered, never the default over an image viewer. Beside our
# entry, a viewer whose desktop file name sorts after ours (as
# org.xfce.ristretto does), on a desktop that sets no default (as Debian's
# Xfce): GIO and xdg-mime choose the viewer, GIO still lists Pikora for the
# picture, and saved games open with Pikora.
apps=$work/xdg/applications
mkdir -p "$apps"
cp "$entry" "$apps/"
cat >"$apps/x-picture-viewer.desktop" <<'VIEWER'
[Desktop Entry]
Type=Application
Name=Picture Viewer
Exec=true %U
MimeType=image/bmp;image/jpeg;image/png;image/gif;image/webp;image/tiff;
VIEWER
update-desktop-database "$apps" || fail "update-desktop-database"
desktops() { reader PATH="$root/bin:$PATH" XDG_CONFIG_HOME="$work/home" XDG_CONFIG_DIRS="$work/none" "$@"; }
for type in image/bmp image/jpeg image/png image/gif image/webp image/tiff; do
  out=$(desktops gio mime "$type")
  grep -q "^Default application for .$type.: x-picture-viewer.desktop$" <<<"$out" || fail "gio: $out"
  grep -qx $'\t'"$id.desktop" <<<"$out" || fail "gio does not offer Pikora for $type: $out"
  out=$(desktops xdg-mime query default "$type")
  [ "$out" = x-picture-viewer.desktop ] || fail "xdg-mime: the default for $type is $out"
done
out=$(desktops gio mime application/x-pikora-game)
grep -q "^Default application for .application/x-pikora-game.: $id.desktop$" <<<"$out" || fail "gio: $out"
[ "$(desktops xdg-mime query default application/x-pikora-game)" = "$id.desktop" ] || fail "xdg-mime: saved games"
echo "pictures: offered, the viewer stays their default; saved games open with Pikora"

# Icons: each PNG as large as its folder says, the SVG an SVG.
for size in $sizes; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/$id.svg" || fail "SVG icon"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "SVG icon"
echo "icons: $sizes and scalable"

# The manual page renders without a complaint.
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/man6/pikora.6" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man page: $warnings"
  for section in KEYS 'SEE ALSO'; do
    grep -qx ".SH $section" "$share/man/man6/pikora.6" || fail "man page has no $section section"
  done
  echo "manual page: renders"
fi

# The installed binary answers on the console, offscreen or without any display.
out=$(QT_QPA_PLATFORM=offscreen "$root/bin/pikora" --version) || fail "--version exited $?"
[ "$out" = "pikora $version" ] || fail "--version printed: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/pikora" --help) || fail "--help exited $?"
grep -q '\[FILE\]' <<<"$out" || fail "--help printed: $out"
echo "binary: $out" | head -n1
echo "binary: --version prints '$version'"
