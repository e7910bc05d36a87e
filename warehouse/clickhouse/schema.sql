-- The warehouse's tables, run on every shard (this version creates no table ON CLUSTER without
-- ZooKeeper). Each table of the export is a MergeTree table on each shard (*_local) with a
-- Distributed table over all shards, sharded by register: one register's documents, sale lines,
-- daily reports and VAT rates sit on one shard, so a join of them runs on each shard against
-- the local table. {cluster} is the cluster's name in the servers' <remote_servers>.

CREATE TABLE IF NOT EXISTS documents_local (
  register String, card String, report UInt32, day_file String, position UInt32, kind String,
  date Nullable(Date), time Nullable(String), id String, receipt_number Nullable(UInt32),
  total Nullable(Decimal(18, 2))
) ENGINE = MergeTree() ORDER BY (register, card, day_file, position);

CREATE TABLE IF NOT EXISTS sale_lines_local (
  register String, card String, day_file String, position UInt32, line UInt32, name String,
  vat_letter String, quantity Decimal(18, 4), amount Decimal(18, 2)
) ENGINE = MergeTree() ORDER BY (register, card, day_file, position, line);

CREATE TABLE IF NOT EXISTS daily_reports_local (
  register String, card String, report UInt32, day_file String, date Date,
  sales_A Decimal(18, 2), sales_B Decimal(18, 2), sales_C Decimal(18, 2), sales_D Decimal(18, 2),
  sales_E Decimal(18, 2), sales_F Decimal(18, 2), sales_G Decimal(18, 2),
  vat_A Decimal(18, 2), vat_B Decimal(18, 2), vat_C Decimal(18, 2), vat_D Decimal(18, 2),
  vat_E Decimal(18, 2), vat_F Decimal(18, 2), vat_G Decimal(18, 2)
) ENGINE = MergeTree() ORDER BY (register, card, day_file);

CREATE TABLE IF NOT EXISTS vat_rates_local (
  register String, card String, day_file String, letter String, rate Decimal(18, 2),
  exempt UInt8
) ENGINE = MergeTree() ORDER BY (register, card, day_file, letter);

CREATE TABLE IF NOT EXISTS documents AS documents_local
  ENGINE = Distributed({cluster}, currentDatabase(), documents_local, cityHash64(register));
CREATE TABLE IF NOT EXISTS sale_lines AS sale_lines_local
  ENGINE = Distributed({cluster}, currentDatabase(), sale_lines_local, cityHash64(register));
CREATE TABLE IF NOT EXISTS daily_reports AS daily_reports_local
  ENGINE = Distributed({cluster}, currentDatabase(), daily_reports_local, cityHash64(register));
CREATE TABLE IF NOT EXISTS vat_rates AS vat_rates_local
  ENGINE = Distributed({cluster}, currentDatabase(), vat_rates_local, cityHash64(register));

-- The batches loaded so far, kept on the shard the loader talks to.
CREATE TABLE IF NOT EXISTS loaded_batches (batch String, loaded DateTime)
  ENGINE = MergeTree() ORDER BY batch;
