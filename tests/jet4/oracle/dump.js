// Prints every user table of an .mdb file as JSON, as mdb-reader sees it:
// {"password": ..., "tables": {"name": {"rowCount": n, "columns": [...], "rows": [[...], ...]}}}
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

function plain(value) {
  if (value === null || value === undefined) return null;
  if (value instanceof Date) return { date: value.toISOString() };
  if (Buffer.isBuffer(value)) return { binary: value.toString("hex") };
  return value;
}

const reader = new MDBReader(readFileSync(process.argv[2]));
const out = { password: reader.getPassword(), tables: {} };
for (const name of reader.getTableNames()) {
  const table = reader.getTable(name);
  const columns = table.getColumns().map((c) => ({
    name: c.name, type: c.type, size: c.size, nullable: c.nullable, fixedLength: c.fixedLength,
  }));
  const names = columns.map((c) => c.name);
  const rows = table.getData().map((row) => names.map((n) => plain(row[n])));
  out.tables[name] = { rowCount: table.rowCount, columns, rows };
}
process.stdout.write(JSON.stringify(out));
