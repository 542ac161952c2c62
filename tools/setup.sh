#!/usr/bin/env bash
# Installs the Debian packages that building and testing Rostrix needs, and the
# UTF-8 locales that the language tests use. Does nothing slow when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev lld
  libwxgtk3.2-dev libboost-date-time-dev libsqlite3-dev libcairo2-dev
  libgtk-3-dev libx11-dev libavcodec-dev libavformat-dev libswscale-dev
  libavutil-dev libgtest-dev libbenchmark-dev xvfb xauth locales
  poppler-utils desktop-file-utils wx3.2-i18n openbox
)
locales=(
  en_US.UTF-8 ru_RU.UTF-8 es_ES.UTF-8 fr_FR.UTF-8 de_DE.UTF-8 it_IT.UTF-8
  lv_LV.UTF-8 lt_LT.UTF-8 et_EE.UTF-8 pl_PL.UTF-8 sv_SE.UTF-8 ro_RO.UTF-8
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

available_locales=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
missing_locales=()
for l in "${locales[@]}"; do
  want=$(echo "$l" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
  grep -qx "$want" <<<"$available_locales" || missing_locales+=("$l")
done

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: root is needed to install: ${missing[*]} ${missing_locales[*]}" >&2
  echo "setup: run this script as root (sudo $0) once, then try again." >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "setup: generating locales ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    line="$l UTF-8"
    grep -qx "$line" /etc/locale.gen 2>/dev/null || echo "$line" >> /etc/locale.gen
  done
  locale-gen >/dev/null
fi
