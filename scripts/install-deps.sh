#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the demo need and the machine lacks.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    firebird3.0-server firebird3.0-utils firebird-dev
    xvfb xauth x11-apps x11-utils imagemagick fonts-dejavu-core
    openbox xdotool qt6-translations-l10n libqt6sql6-ibase poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything is installed"
    exit 0
fi

if [ "$(id -u)" != 0 ]; then
    echo "install-deps: missing ${missing[*]}; run this script as root to install them" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# The server package asks for a SYSDBA password; scripts/firebird.sh sets the suite's own afterwards.
echo "firebird3.0-server shared/firebird/enabled boolean true" | debconf-set-selections
echo "firebird3.0-server shared/firebird/sysdba_password/first_install password masterkey" | debconf-set-selections
apt-get update -qq || { echo "install-deps: apt-get update failed" >&2; exit 1; }
log=$(mktemp /tmp/install-deps.XXXXXX.log)
if ! apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
    echo "install-deps: apt-get install failed; last lines of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
rm -f "$log"
echo "install-deps: done"
