-- Cancelled receipts and their value per month, a receipt counted in the month of its day file's
-- daily report; ejcli stats --ecr all --by month gives the same (cancelled, cancelled_value).
-- The join runs on each shard against its local daily reports: a register's rows share a shard.
SELECT formatDateTime(report_date, '%Y-%m') AS month, count() AS cancelled,
  sum(total) AS cancelled_value
FROM documents
ANY INNER JOIN (SELECT register, card, day_file, date AS report_date FROM daily_reports_local)
  USING (register, card, day_file)
WHERE kind = 'cancelled'
GROUP BY month
ORDER BY month
