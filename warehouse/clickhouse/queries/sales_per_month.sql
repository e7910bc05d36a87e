-- Sales and VAT per VAT letter per month of the daily reports' dates, every register added
-- together; ejcli stats --ecr all --by month gives the same figures.
SELECT formatDateTime(date, '%Y-%m') AS month,
  sum(sales_A), sum(sales_B), sum(sales_C), sum(sales_D), sum(sales_E), sum(sales_F),
  sum(sales_G), sum(vat_A), sum(vat_B), sum(vat_C), sum(vat_D), sum(vat_E), sum(vat_F), sum(vat_G)
FROM daily_reports
GROUP BY month
ORDER BY month
