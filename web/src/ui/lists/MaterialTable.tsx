import { Table } from "@chakra-ui/react";
import { capitalize } from "../../app/i18n/letterCase";
import { materialEntityLabel } from "../helpers/materials";
import { t } from "../../app/i18n/t";
import type { MaterialRecord } from "../cards/materialRecord";
import { DataTable, DataTableBody, DataTableHeader, type DataTableProps } from "./DataTable";
import { materialTableColumns } from "./materialColumns";
import { MaterialTableRow, type MaterialTableRowProps } from "./MaterialTableRow";

export interface MaterialTableProps extends Pick<MaterialTableRowProps, "handleSelect" | "handleEdit" | "handleDelete"> {
  data?: MaterialRecord[] | null;
  /** The type of the listed materials: a code or a type record. */
  materialType?: string | { code?: string | null } | null;
  showMaterialType?: boolean;
  scrollAreaProps?: DataTableProps["scrollAreaProps"];
}

/** Materials as a table; which columns it has follows its type and its first row. */
export function MaterialTable({ data, materialType, showMaterialType, scrollAreaProps, handleSelect, handleEdit, handleDelete }: MaterialTableProps) {
  if (!data?.length) return null;
  const columns = materialTableColumns({ materialType, first: data[0], showMaterialType });
  return (
    <DataTable scrollAreaProps={scrollAreaProps} data-testid="material-table">
      <DataTableHeader>
        <Table.ColumnHeader>{materialEntityLabel(materialType ?? undefined)}</Table.ColumnHeader>
        {columns.type ? <Table.ColumnHeader>{t("label:type")}</Table.ColumnHeader> : null}
        {columns.locationAndStatus ? (
          <>
            <Table.ColumnHeader>{t("label:local")}</Table.ColumnHeader>
            <Table.ColumnHeader>{t("label:status")}</Table.ColumnHeader>
          </>
        ) : null}
        {columns.items ? <Table.ColumnHeader>{t("label:items")}</Table.ColumnHeader> : null}
        {columns.photos ? <Table.ColumnHeader>{photosHeader()}</Table.ColumnHeader> : null}
        {columns.kitModels ? <Table.ColumnHeader>{t("label:kitModels")}</Table.ColumnHeader> : null}
        <Table.ColumnHeader />
        <Table.ColumnHeader />
      </DataTableHeader>
      <DataTableBody>
        {data.map((row, index) => (
          <MaterialTableRow
            key={row.id ?? index}
            row={row}
            index={index}
            columns={columns}
            handleSelect={handleSelect}
            handleEdit={handleEdit}
            handleDelete={handleDelete}
          />
        ))}
      </DataTableBody>
    </DataTable>
  );
}

/** "Fotos": the plural photo text without its number. */
function photosHeader(): string {
  return capitalize(t("plural:photoWithCount_other", { count: "" }));
}
