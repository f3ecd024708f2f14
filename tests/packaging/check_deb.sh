#!/usr/bin/env bash
# Builds the Debian package with CPack from the built tree, unpacks it with
# dpkg-deb and checks its control fields (name, version, section, the Qt,
# SDL2 and libjpeg libraries among its dependencies, a description) and
# its file list.
# Usage: check_deb.sh CPACK BUILD_DIR APP_ID VERSION "ICON SIZES"
set -euo pipefail
cpack=$1 build=$2 id=$3 version=$4 sizes=${5//;/ }

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/deps.sh --tests installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Staged and written in the scratch folder, not in the build.
(cd "$build" && "$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$work/out/pikora_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pikora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-2.0-0 libjpeg62-turbo libqt6svg6 qt6-image-formats-plugins libc6; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long part: $description"
echo "Depends: $depends"

dpkg-deb -x "$deb" "$work/x"
files=$(cd "$work/x" && find . -type f | sed 's|^\./||' | sort)
expected=(usr/bin/pikora "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml" usr/share/man/man6/pikora.6 "usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in $sizes; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$wanted" ] || fail "file list differs: $(diff <(echo "$wanted") <(echo "$files") | tr '\n' ' ')"
[ -x "$work/x/usr/bin/pikora" ] || fail "usr/bin/pikora is not executable"
out=$(QT_QPA_PLATFORM=offscreen "$work/x/usr/bin/pikora" --version) || fail "--version of the packaged binary"
[ "$out" = "pikora $version" ] || fail "packaged --version printed: $out"
echo "files: ${#expected[@]}, as installed"
