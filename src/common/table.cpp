/*
 * Builds non-empty cells: each factory clears Empty and sets only the member of its kind, leaving
 * the rest at their defaults, which CellText never reads for that column.
 */
#include "common/table.h"

namespace ej {

Cell Cell::OfText(std::string text) {
  Cell cell;
  cell.Empty = false;
  cell.Text = std::move(text);
  return cell;
}

Cell Cell::OfInteger(int64_t value) {
  Cell cell;
  cell.Empty = false;
  cell.Integer = value;
  return cell;
}

Cell Cell::OfAmount(Amount value) {
  Cell cell;
  cell.Empty = false;
  cell.Value = value;
  return cell;
}

Cell Cell::OfDate(DateTime date) {
  Cell cell;
  cell.Empty = false;
  cell.Date = date;
  return cell;
}

Cell Cell::OfTime(uint16_t minutes) {
  Cell cell;
  cell.Empty = false;
  cell.Time = minutes;
  return cell;
}

}  // namespace ej
