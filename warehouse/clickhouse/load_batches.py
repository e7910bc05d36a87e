#!/usr/bin/env python3
"""Loads the complete batches of `ejcli export --incremental` folders into the warehouse, each
batch once: the batches loaded are recorded in the warehouse's table loaded_batches, under the
export folder's name and the batch's ("shop-12/batch-20261213-210000"), so give every shop's
export folder a name of its own. A batch is complete when it holds DONE; others are left for a
later run. Each CSV table goes first into a staging table of text columns on the shard the
loader talks to, then into the Distributed table with every value converted explicitly (an empty
field is NULL, not the type's default), the inserts waiting until every shard has its rows.

It speaks to the server's HTTP interface, so that a batch costs a few requests, not a client
program started per statement.

    load_batches.py [--host HOST] [--port HTTP_PORT] EXPORT_FOLDER...
"""
import argparse
import concurrent.futures
import os
import sys
import urllib.error
import urllib.parse
import urllib.request

DECIMAL = "if({c} = '', NULL, toDecimal64(if({c} = '', '0', {c}), {s}))"
LETTERS = "ABCDEFG"

# Each table's columns in the files' order, and how a text field becomes the column's value.
TABLES = {
    "documents": [
        ("register", "{c}"), ("card", "{c}"), ("report", "toUInt32({c})"), ("day_file", "{c}"),
        ("position", "toUInt32({c})"), ("kind", "{c}"),
        ("date", "if({c} = '', NULL, toDate(if({c} = '', '1970-01-02', {c})))"),
        ("time", "if({c} = '', NULL, {c})"), ("id", "{c}"),
        ("receipt_number", "if({c} = '', NULL, toUInt32(if({c} = '', '0', {c})))"),
        ("total", DECIMAL.replace("{s}", "2")),
    ],
    "sale_lines": [
        ("register", "{c}"), ("card", "{c}"), ("day_file", "{c}"), ("position", "toUInt32({c})"),
        ("line", "toUInt32({c})"), ("name", "{c}"), ("vat_letter", "{c}"),
        ("quantity", "toDecimal64({c}, 4)"), ("amount", "toDecimal64({c}, 2)"),
    ],
    "daily_reports": [
        ("register", "{c}"), ("card", "{c}"), ("report", "toUInt32({c})"), ("day_file", "{c}"),
        ("date", "toDate({c})"),
    ] + [(what + letter, "toDecimal64({c}, 2)") for what in ("sales_", "vat_") for letter in LETTERS],
    "vat_rates": [
        ("register", "{c}"), ("card", "{c}"), ("day_file", "{c}"), ("letter", "{c}"),
        ("rate", "toDecimal64({c}, 2)"), ("exempt", "toUInt8({c})"),
    ],
}


class Warehouse:
    def __init__(self, host, port):
        self.url = "http://%s:%d/" % (host, port)

    def query(self, sql, data=None):
        """The statement's result; with `data`, the statement reads it (an INSERT ... FORMAT)."""
        if data is None:
            request = urllib.request.Request(self.url, data=sql.encode("utf-8"))
        else:
            request = urllib.request.Request(
                self.url + "?" + urllib.parse.urlencode({"query": sql}), data=data)
        try:
            with urllib.request.urlopen(request) as response:
                return response.read().decode("utf-8")
        except urllib.error.HTTPError as error:
            raise RuntimeError("%s\n%s" % (sql, error.read().decode("utf-8", "replace")))

    def loaded(self):
        return set(self.query("SELECT batch FROM loaded_batches").split("\n")) - {""}

    def load_table(self, table, csv):
        columns = TABLES[table]
        staging = "staging_" + table
        self.query("DROP TABLE IF EXISTS " + staging)
        self.query("CREATE TABLE %s (%s) ENGINE = Log" %
                   (staging, ", ".join("`%s` String" % name for name, _ in columns)))
        with open(csv, "rb") as data:
            self.query("INSERT INTO %s FORMAT CSVWithNames" % staging, data.read())
        converted = ", ".join(rule.format(c="`%s`" % name) for name, rule in columns)
        self.query("INSERT INTO %s SELECT %s FROM %s SETTINGS insert_distributed_sync = 1" %
                   (table, converted, staging))
        self.query("DROP TABLE " + staging)


def complete_batches(folder):
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.startswith("batch-") and os.path.isfile(os.path.join(path, "DONE")):
            yield name, path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8123, help="the HTTP port")
    parser.add_argument("folders", nargs="+")
    options = parser.parse_args()
    warehouse = Warehouse(options.host, options.port)
    loaded = warehouse.loaded()
    for folder in options.folders:
        export = os.path.basename(os.path.normpath(folder))
        for name, path in complete_batches(folder):
            key = export + "/" + name
            if key in loaded:
                continue
            # The four tables side by side: the server parses and sends each on threads of its own.
            with concurrent.futures.ThreadPoolExecutor(len(TABLES)) as pool:
                loads = [pool.submit(warehouse.load_table, table, os.path.join(path, table + ".csv"))
                         for table in TABLES]
                for load in loads:
                    load.result()
            warehouse.query("INSERT INTO loaded_batches VALUES ('%s', now())" % key)
            print("loaded " + key)
    return 0


if __name__ == "__main__":
    sys.exit(main())
