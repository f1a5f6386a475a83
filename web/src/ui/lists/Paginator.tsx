import { Button, Flex, IconButton, NativeSelect, Text } from "@chakra-ui/react";
import { ChevronLeft, ChevronRight } from "lucide-react";
import { toCamelCase } from "../helpers/text";
import { keyExists, t } from "../../app/i18n/t";
import { useFilterContext } from "./filterContext";
import { pageNumbers } from "./pageNumbers";
import type { PaginationState } from "./usePagination";

export const DEFAULT_ITEMS_PER_PAGE_OPTIONS = [9, 12, 24, 48, 96];

export interface PaginatorProps {
  label?: string;
  itemsPerPageOptions?: number[];
  hideItemPerPageSelector?: boolean;
  /** A screen's own paging state; the list context's by default. */
  paginateContext?: Pick<PaginationState, "page" | "setPage" | "itemsPerPage" | "setItemsPerPage" | "totalItems">;
}

/** The total text of a label: its own count text of "plural" when the catalogue has one. */
export function totalTextKey(label: string): string {
  const key = `plural:${String(toCamelCase(label))}WithCount`;
  return keyExists(key) ? key : "plural:itemWithCount";
}

function PaginatorBody({
  label = "item",
  itemsPerPageOptions = DEFAULT_ITEMS_PER_PAGE_OPTIONS,
  hideItemPerPageSelector,
  paging,
}: Omit<PaginatorProps, "paginateContext"> & { paging: NonNullable<PaginatorProps["paginateContext"]> }) {
  const { page, setPage, itemsPerPage, setItemsPerPage, totalItems } = paging;
  const pageCount = Math.max(1, Math.ceil(totalItems / itemsPerPage));
  const total = (
    <Text fontSize={{ base: "lg", xl: "md" }} data-testid="paginator-total">
      {t(totalTextKey(label), { count: totalItems })}
    </Text>
  );
  return (
    <Flex direction="column" align="center" gap="2" w="full" data-testid="paginator">
      <Flex align="center" justify="space-between" gap="4" w="full" wrap="wrap">
        {hideItemPerPageSelector ? <span /> : total}
        <Flex gap="1" align="center">
          <IconButton variant="ghost" aria-label="Previous page" disabled={page <= 1} onClick={() => setPage(page - 1)} data-testid="paginator-prev">
            <ChevronLeft />
          </IconButton>
          {pageNumbers(page, pageCount).map((number, index) =>
            number === 0 ? (
              <Text key={`gap-${index}`} px="2">
                …
              </Text>
            ) : (
              <Button
                key={number}
                variant={number === page ? "outline" : "ghost"}
                aria-current={number === page ? "page" : undefined}
                onClick={() => setPage(number)}
                data-testid="paginator-page"
              >
                {number}
              </Button>
            ),
          )}
          <IconButton variant="ghost" aria-label="Next page" disabled={page >= pageCount} onClick={() => setPage(page + 1)} data-testid="paginator-next">
            <ChevronRight />
          </IconButton>
        </Flex>
        {hideItemPerPageSelector ? (
          <span />
        ) : (
          <NativeSelect.Root size="md" w="auto">
            <NativeSelect.Field
              aria-label={t("label:itemsPerPage")}
              data-testid="paginator-size"
              value={String(itemsPerPage)}
              onChange={(event) => {
                setItemsPerPage(Number(event.currentTarget.value));
                setPage(1);
              }}
            >
              <option value="" disabled>
                {t("placeholder:select")}
              </option>
              {itemsPerPageOptions.map((size) => (
                <option key={size} value={String(size)}>
                  {t("plural:itemWithCount", { count: size })}
                </option>
              ))}
            </NativeSelect.Field>
            <NativeSelect.Indicator />
          </NativeSelect.Root>
        )}
      </Flex>
      {hideItemPerPageSelector ? total : null}
    </Flex>
  );
}

function ContextPaginator(props: Omit<PaginatorProps, "paginateContext">) {
  const paging = useFilterContext();
  return <PaginatorBody {...props} paging={paging} />;
}

/** Total text, page buttons and the page-size choice of a list. */
export function Paginator({ paginateContext, ...props }: PaginatorProps) {
  return paginateContext ? <PaginatorBody {...props} paging={paginateContext} /> : <ContextPaginator {...props} />;
}
