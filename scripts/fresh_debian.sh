#!/usr/bin/env bash
# Proves the README on a brand-new machine: makes a minimal Debian 12 root (debootstrap, from the
# Debian package source this machine is configured with), clones the commit under test into it
# and runs the README's commands there exactly as written, as root, timing each. Nothing is
# installed into the root by hand: the README's commands must install what they need.
#   bash scripts/fresh_debian.sh [test|run|windows]...   (default: test; run as root)
# windows runs the README's Windows build (scripts/windows.sh) there, with this machine's cache of
# Qt for Windows (/var/cache/ejreader) mounted in: built there when it is not in the cache yet.
# Services that a package would start inside the root are refused (policy-rc.d), so installing a
# server package there starts nothing on this machine. /proc, /sys and /dev are mounted into the
# root for the run and unmounted, and the root removed, whatever happens.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commands=("$@")
[ ${#commands[@]} -gt 0 ] || commands=(test)
for command in "${commands[@]}"; do
  case $command in test | run | windows) ;; *) echo "unknown README command: $command" >&2 && exit 2 ;; esac
done

# The first Debian mirror of this machine's package sources (deb822 or one-line form).
debian_mirror() {
  local uri
  uri=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' |
    grep -v security | head -n1 || true)
  [ -n "$uri" ] || uri=$(grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
    awk '{print $2}' | grep -v security | head -n1 || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

if ! command -v debootstrap >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi

root=$(mktemp -d /var/tmp/ej-fresh-debian.XXXXXX)
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
  done
  # Only remove the root once nothing of this machine is mounted in it any more.
  if ! grep -qs " $root" /proc/mounts; then rm -rf "$root" "$root.debootstrap.log"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_into_root() {  # mount_into_root ARGS... TARGET
  local target=${*: -1}
  mkdir -p "$target"
  mount "$@"
  mounts+=("$target")
}

started=$SECONDS
mirror=$(debian_mirror)
echo "== A minimal Debian 12 root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 30 "$root.debootstrap.log" >&2
  exit 1
}
echo "   made in $((SECONDS - started)) s"

# The package sources and their settings of this machine (the snapshot it points at, whether an
# old Release file is accepted), so the root installs what this machine would; name resolution.
cp /etc/resolv.conf "$root/etc/resolv.conf"
for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
  [ -f "$sources" ] && grep -q 'debian' "$sources" && cp "$sources" "$root$sources"
done
for setting in /etc/apt/apt.conf.d/*; do
  grep -qs '^Acquire::' "$setting" && cp "$setting" "$root$setting"
done
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount_into_root -t proc proc "$root/proc"
mount_into_root -t sysfs sys "$root/sys"
mount_into_root --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
if [[ " ${commands[*]} " == *" windows "* ]]; then
  mkdir -p /var/cache/ejreader
  mount_into_root --bind /var/cache/ejreader "$root/var/cache/ejreader"
fi

# The commit under test, as a newcomer's clone would hold it.
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
  echo "   (changes not committed are not part of the commit under test)"
fi
git clone --quiet --no-hardlinks "$repo" "$root/root/ejreader"
git -C "$root/root/ejreader" checkout --quiet "$(git -C "$repo" rev-parse HEAD)"

for command in "${commands[@]}"; do
  echo "== The README's $command command in the fresh root: bash scripts/$command.sh"
  started=$SECONDS
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/ejreader && bash scripts/$command.sh" </dev/null
  echo "== The README's $command command passed in $((SECONDS - started)) s"
done
