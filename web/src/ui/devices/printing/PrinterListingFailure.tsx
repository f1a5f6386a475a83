import { Flex } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../buttons/OutlineButton";
import { ErrorTitleBlock } from "../../titles/TitleBlock";

// Fixed texts of the printer listing's failure: they do not follow the language.
export const LISTING_ERROR_TITLE = "Erro ao listar impressoras";
export const LISTING_ERROR_MESSAGE = "Um erro ocorreu ao listar as impressoras, entre em contato com o suporte";

/** In the picker's place: the printers could not be listed; the retry lists them again. */
export function PrinterListingFailure({ onRetry }: { onRetry: () => void }) {
  return (
    <Flex direction="column" align="center" gap="6" data-testid="printer-listing-failure">
      <ErrorTitleBlock title={LISTING_ERROR_TITLE}>{LISTING_ERROR_MESSAGE}</ErrorTitleBlock>
      <OutlineButton flexGrow={0} onClick={onRetry}>
        {t("action:tryAgain")}
      </OutlineButton>
    </Flex>
  );
}
