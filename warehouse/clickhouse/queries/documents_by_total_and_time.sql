-- Documents whose total lies in a range and whose time lies in a window that may wrap midnight
-- (from 18:00 to 09:00), with the fields ejcli find prints; ejcli find --ecr all --total-min MIN
-- --total-max MAX --time-from FROM --time-to TO finds the same documents.
SELECT register, card, formatDateTime(date, '%d.%m.%Y') AS day, time, kind, id, total
FROM documents
WHERE total >= toDecimal64({total_min}, 2) AND total <= toDecimal64({total_max}, 2)
  AND time IS NOT NULL
  AND if('{time_from}' <= '{time_to}', time >= '{time_from}' AND time <= '{time_to}',
         time >= '{time_from}' OR time <= '{time_to}')
ORDER BY register, card, day_file, position
