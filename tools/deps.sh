# Sourced by run.sh and test.sh: installs the Debian packages the build needs
# when any of them is missing (as root, or through sudo), and the German
# locale the program uses where it is installed.
TURNORA_PACKAGES="cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev wx3.2-i18n libcairo2-dev xvfb xauth openbox locales
  fonts-dejavu-core fonts-liberation xdg-utils zip"

turnora_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

turnora_install_deps() {
  local missing=()
  local p
  for p in $TURNORA_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    turnora_sudo apt-get update -qq
    turnora_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
    echo "Generating the locale de_DE.UTF-8"
    turnora_sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | turnora_sudo tee -a /etc/locale.gen >/dev/null
    turnora_sudo locale-gen >/dev/null
  fi
}
