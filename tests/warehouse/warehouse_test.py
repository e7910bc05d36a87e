#!/usr/bin/env python3
"""The warehouse for real: two ClickHouse shards on 127.0.0.1 (ports, config files and data
folders of the test's own; both stopped by their process ids however the test ends), the
journals of several generated registers exported by `ejcli export --incremental` in two runs (the
first days, then the later ones), the batches loaded by warehouse/clickhouse/load_batches.py, and
every warehouse query checked against ejcli on the same journals: figures to the grosz, documents
exactly. Prints the times it measured.

    warehouse_test.py EJCLI GENERATE_JOURNAL SOURCE_FOLDER WORK_FOLDER
"""
import csv
import io
import os
import re
import shutil
import socket
import subprocess
import sys
import time

CLUSTER = "warehouse"
USERS = """<yandex>
  <profiles><default><max_memory_usage>2000000000</max_memory_usage></default></profiles>
  <users><default><password></password><networks><ip>127.0.0.1</ip></networks>
    <profile>default</profile><quota>default</quota></default></users>
  <quotas><default></default></quotas>
</yandex>
"""


def free_ports(count):
    sockets = [socket.socket() for _ in range(count)]
    for s in sockets:
        s.bind(("127.0.0.1", 0))
    ports = [s.getsockname()[1] for s in sockets]
    for s in sockets:
        s.close()
    return ports


class Shard:
    """A ClickHouse server of the test's own."""

    def __init__(self, folder, tcp, http, shards):
        self.folder, self.port = folder, tcp
        os.makedirs(folder)
        with open(os.path.join(folder, "users.xml"), "w") as out:
            out.write(USERS)
        replicas = "".join("<shard><replica><host>127.0.0.1</host><port>%d</port></replica>"
                           "</shard>" % port for port in shards)
        with open(os.path.join(folder, "config.xml"), "w") as out:
            out.write("""<yandex>
  <logger><level>warning</level><log>{f}/server.log</log><errorlog>{f}/error.log</errorlog></logger>
  <listen_host>127.0.0.1</listen_host>
  <tcp_port>{tcp}</tcp_port><http_port>{http}</http_port>
  <path>{f}/data/</path><tmp_path>{f}/tmp/</tmp_path>
  <users_config>{f}/users.xml</users_config>
  <default_profile>default</default_profile><default_database>default</default_database>
  <mark_cache_size>268435456</mark_cache_size>
  <remote_servers><{cluster}>{replicas}</{cluster}></remote_servers>
</yandex>
""".format(f=folder, tcp=tcp, http=http, cluster=CLUSTER, replicas=replicas))
        self.process = subprocess.Popen(
            ["clickhouse-server", "--config-file=" + os.path.join(folder, "config.xml")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=folder)

    def query(self, sql, data=None):
        done = subprocess.run(["clickhouse-client", "--host", "127.0.0.1", "--port", str(self.port),
                               "--query", sql],
                              input=data, capture_output=True)
        if done.returncode != 0:
            raise RuntimeError("%s\n%s" % (sql, done.stderr.decode("utf-8", "replace")))
        return done.stdout.decode("utf-8")

    def wait(self):
        deadline = time.monotonic() + 60
        while True:
            try:
                return self.query("SELECT 1")
            except RuntimeError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise
                time.sleep(0.2)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def ejcli(binary, *args):
    done = subprocess.run([binary] + list(args), capture_output=True, timeout=600)
    if done.returncode not in (0, 3):
        raise RuntimeError("ejcli %s: %s" % (" ".join(args), done.stderr.decode()))
    return done


def make_journals(binary, generate, folder):
    """Two generated registers and two more made of copies of their cards (whose IDs the shards'
    hash puts on the other shard), without open days, with one gap."""
    # WAREHOUSE_PRESET=large measures the scale on the generator's large card instead.
    subprocess.run([generate, os.environ.get("WAREHOUSE_PRESET", "medium"), folder], check=True,
                   capture_output=True)
    for card, copy in (("ABC12345678.002", "EFG00000005.001"), ("BDE20140001.002", "FGH00000006.001"),
                       ("ABC12345678.001", "EFG00000005.002")):
        if os.path.isdir(os.path.join(folder, card)):
            shutil.copytree(os.path.join(folder, card), os.path.join(folder, copy))
    # The open days wait for a later export; without them ejcli reads what the warehouse holds.
    audit = ejcli(binary, "audit", folder, "--ecr", "all").stdout.decode()
    for line in audit.splitlines():
        fields = line.split("\t")
        if fields[3] == "report-date" and "still open" in fields[5]:
            os.remove(os.path.join(folder, fields[4]))
    card = os.path.join(folder, sorted(os.listdir(folder))[0], "2014", "03")
    days = sorted(os.listdir(card))
    shutil.rmtree(os.path.join(card, days[len(days) // 2]))


def later_days(folder):
    """The day folders of each card's last month: exported by the second run."""
    found = []
    for card in sorted(os.listdir(folder)):
        years = os.path.join(folder, card)
        year = sorted(d for d in os.listdir(years) if os.path.isdir(os.path.join(years, d)))[-1]
        month = sorted(os.listdir(os.path.join(years, year)))[-1]
        found.append(os.path.join(card, year, month))
    return found


def rows(text, sep):
    return sorted(tuple(row) for row in csv.reader(io.StringIO(text), delimiter=sep) if row)


def check_queries(binary, folder, shard, queries):
    faults = []
    stats = list(csv.DictReader(io.StringIO(ejcli(
        binary, "stats", folder, "--ecr", "all", "--by", "month", "--format", "csv").stdout.decode())))
    letters = "ABCDEFG"
    expected = sorted(tuple([r["month"]] + [r["sales_" + l] for l in letters] +
                            [r["vat_" + l] for l in letters]) for r in stats)
    found = rows(shard.query(queries["sales_per_month"]), "\t")
    if found != expected:
        faults.append("sales per month differ:\n%s\n%s" % (found[:3], expected[:3]))
    expected = sorted((r["month"], r["cancelled"], r["cancelled_value"]) for r in stats
                      if r["cancelled"] != "0")
    found = rows(shard.query(queries["cancelled_per_month"]), "\t")
    if found != expected:
        faults.append("cancelled per month differ:\n%s\n%s" % (found[:3], expected[:3]))

    window = {"total_min": "50", "total_max": "60", "time_from": "18:00", "time_to": "09:00"}
    sql = queries["documents_by_total_and_time"]
    for key, value in window.items():
        sql = sql.replace("{%s}" % key, value)
    found = rows(shard.query(sql), "\t")
    found_text = ejcli(binary, "find", folder, "--ecr", "all", "--total-min", "50", "--total-max",
                       "60", "--time-from", "18:00", "--time-to", "09:00").stdout.decode()
    expected = rows(found_text, "\t")
    if found != expected or not expected:
        faults.append("documents by total and time differ (%d, ejcli %d):\n%s\n%s" %
                      (len(found), len(expected), found[:2], expected[:2]))

    missing = []
    for line in ejcli(binary, "audit", folder, "--ecr", "all").stdout.decode().splitlines():
        fields = line.split("\t")
        match = re.match(r"reports? (\d+)(?: to (\d+))? (?:is|are) missing", fields[5])
        if fields[3] == "report-number" and match:
            last = int(match.group(2) or match.group(1))
            missing += [(fields[0], fields[1], str(n)) for n in range(int(match.group(1)), last + 1)]
    found = rows(shard.query(queries["report_number_gaps"]), "\t")
    if found != sorted(missing) or not missing:
        faults.append("report-number gaps differ:\n%s\n%s" % (found, sorted(missing)))
    return faults


def main():
    binary, generate, source, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    journals, exports = os.path.join(work, "journals"), os.path.join(work, "shop-1")
    aside = os.path.join(work, "aside")
    make_journals(binary, generate, journals)
    ports = free_ports(4)
    shards = []
    faults = []
    try:
        for i in range(2):
            shards.append(Shard(os.path.join(work, "shard%d" % i), ports[2 * i], ports[2 * i + 1],
                                [ports[0], ports[2]]))
        with open(os.path.join(source, "warehouse", "clickhouse", "schema.sql")) as schema:
            text = schema.read().replace("{cluster}", CLUSTER)
        statements = []
        for chunk in text.split(";"):
            body = "\n".join(line for line in chunk.splitlines()
                             if not line.strip().startswith("--")).strip()
            if body:
                statements.append(body)
        for shard in shards:
            shard.wait()
            for statement in statements:
                shard.query(statement)

        # The first export without the last month, the second with it.
        for folder in later_days(journals):
            shutil.move(os.path.join(journals, folder), os.path.join(aside, folder))
        start = time.monotonic()
        ejcli(binary, "export", journals, "--ecr", "all", "--out", exports, "--incremental",
              "--now", "01.04.2014 21:00")
        for folder in later_days(aside):
            shutil.move(os.path.join(aside, folder), os.path.join(journals, folder))
        ejcli(binary, "export", journals, "--ecr", "all", "--out", exports, "--incremental",
              "--now", "01.05.2014 21:00")
        exported = time.monotonic() - start
        again = ejcli(binary, "export", journals, "--ecr", "all", "--out", exports,
                      "--incremental", "--now", "02.05.2014 21:00")
        batches = sorted(os.listdir(exports))
        if not again.stdout.startswith(b"nothing new") or len(batches) != 3:
            faults.append("a third export wrote a batch: %r" % batches)
        listed = []
        for batch in batches[:2]:
            with open(os.path.join(exports, batch, "day_files.tsv")) as files:
                listed += [line.split("\t")[0] for line in files]
        if len(listed) != len(set(listed)):
            faults.append("a day file is in two batches")

        loader = [sys.executable, os.path.join(source, "warehouse", "clickhouse",
                                               "load_batches.py"), "--port", str(ports[1])]
        start = time.monotonic()
        subprocess.run(loader + [exports], check=True, capture_output=True)
        loaded = time.monotonic() - start
        twice = subprocess.run(loader + [exports], check=True, capture_output=True)
        if twice.stdout:
            faults.append("a batch was loaded twice: %r" % twice.stdout)
        for shard in shards:
            if shard.query("SELECT count() FROM documents_local").strip() == "0":
                faults.append("a shard holds no documents: the registers are not spread")

        queries = {}
        folder = os.path.join(source, "warehouse", "clickhouse", "queries")
        for name in os.listdir(folder):
            with open(os.path.join(folder, name)) as sql:
                queries[name[:-4]] = sql.read()
        start = time.monotonic()
        faults += check_queries(binary, journals, shards[0], queries)
        queried = time.monotonic() - start
        size = sum(os.path.getsize(os.path.join(r, f)) for r, _, fs in os.walk(journals) for f in fs)
        print("journals %.1f MB; export %.2f s, load %.2f s, queries with ejcli %.2f s" %
              (size / 1e6, exported, loaded, queried))
    finally:
        for shard in shards:
            shard.stop()
    if not faults:
        shutil.rmtree(work, ignore_errors=True)
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
