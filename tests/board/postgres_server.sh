#!/usr/bin/env bash
# Starts or stops a PostgreSQL server of the board's tests in a folder of
# its own: a fresh cluster on a Unix socket in that folder (no TCP port), run
# as a user who is not root (PostgreSQL refuses root). On start it writes
# DIR/url with the connection to use, or DIR/skipped with the reason it
# could not, which the tests report as their reason to skip.
#   postgres_server.sh start DIR | stop DIR
set -uo pipefail
what=$1 dir=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
as_owner() { if [[ $(id -u) -eq 0 ]]; then runuser -u "$owner" -- "$@"; else "$@"; fi; }
owner=$(id -un)
[[ $(id -u) -eq 0 ]] && owner=postgres

if [[ $what == stop ]]; then
  [[ -f $dir/data/postmaster.pid ]] && as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$dir"
  exit 0
fi

rm -rf "$dir" && mkdir -p "$dir"
skip() { echo "$1" >"$dir/skipped"; echo "PostgreSQL tests skipped: $1"; exit 0; }
(( ${#dir} + 20 < 107 )) || skip "the folder's path is too long for a Unix socket: $dir"
[[ -n $bin && -x $bin/initdb ]] || skip "no PostgreSQL server installed (Debian's postgresql package)"
if [[ $(id -u) -eq 0 ]]; then
  id postgres >/dev/null 2>&1 || skip "running as root and there is no postgres user to run the server as"
  chown postgres "$dir" || skip "cannot hand $dir to the postgres user"
fi
as_owner "$bin/initdb" -D "$dir/data" -A trust -U board --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 ||
  skip "initdb failed: $(tail -1 "$dir/initdb.log")"
# Sockets in the folder only; fsync off: the tests' databases are thrown away.
as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
  -o "-k $dir -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off" start >/dev/null 2>&1 ||
  skip "the server did not start: $(tail -1 "$dir/server.log" 2>/dev/null)"
echo "postgresql:///postgres?host=$dir&user=board" >"$dir/url"
echo "PostgreSQL for the tests: $(cat "$dir/url")"
