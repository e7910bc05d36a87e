-- Report numbers a card skips: every number between a card's lowest and highest report that no
-- day file of the card carries; ejcli audit names the same as missing (check report-number).
-- (Lambdas of this version see only their own arguments, so the range is joined out first.)
SELECT register, card, toUInt32(lowest + step) AS number
FROM (
  SELECT register, card, numbers, lowest, arrayJoin(range(toUInt32(highest - lowest + 1))) AS step
  FROM (SELECT register, card, groupUniqArray(report) AS numbers, min(report) AS lowest,
          max(report) AS highest
        FROM documents GROUP BY register, card)
)
WHERE NOT has(numbers, toUInt32(lowest + step))
ORDER BY register, card, number
