import type { UseQueryResult } from "@tanstack/react-query";
import { useState, type ComponentType, type ReactNode } from "react";
import type { ApiError } from "../../../api/client";
import type { ListVariables, Paged } from "../../../api/scalars";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import type { DetailsTabsProps } from "./details/MaterialDetailsTabs";
import { StockDetailsDialog, type StockDetailsDialogProps, type StockRecord } from "./StockDetailsDialog";
import { StockListLayout } from "./StockListLayout";
import { useStockListQuery } from "./useStockListQuery";

export interface AdministeredStockListProps {
  materialType: "KIT" | "ITEM";
  addUrl: string;
  light?: boolean;
  useList: (variables?: ListVariables) => UseQueryResult<Paged<unknown> | null, ApiError>;
  useDelete: StockDetailsDialogProps["useDelete"];
  useRecord: StockDetailsDialogProps["useRecord"];
  Tabs: ComponentType<DetailsTabsProps>;
  toolbar?: ReactNode;
}

/** The kit or item list with its details dialog, where administrators edit and delete. */
export function AdministeredStockList({ materialType, addUrl, light, useList, useDelete, useRecord, Tabs, toolbar }: AdministeredStockListProps) {
  const { records, total, isLoading, refetch, request } = useStockListQuery(useList);
  const [selected, setSelected] = useState<StockRecord>();
  return (
    <>
      <StockListLayout
        materialType={materialType}
        addUrl={addUrl}
        records={records}
        total={total}
        isLoading={isLoading}
        request={request}
        onSelect={(record: MaterialRecord) => setSelected(record as StockRecord)}
        toolbar={toolbar}
      />
      <StockDetailsDialog
        record={selected}
        materialType={materialType}
        light={light}
        useDelete={useDelete}
        useRecord={useRecord}
        onReset={() => setSelected(undefined)}
        onDeleted={() => void refetch()}
        tabs={(record, onClose) => <Tabs id={Number(record.id)} materialId={record.materialId} footerBelow onClose={onClose} />}
      />
    </>
  );
}
