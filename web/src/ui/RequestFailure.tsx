import { Flex, Text } from "@chakra-ui/react";
import type { ApiError } from "../api/client";
import { t } from "../app/i18n/t";
import { OutlineButton } from "./buttons/OutlineButton";
import { ErrorTitleBlock } from "./titles/TitleBlock";

/** What a view needs of its request to show that it failed and ask again. */
export interface ViewRequest {
  isError: boolean;
  error?: Partial<ApiError> | null;
  /** While asked again, the retry waits. */
  isFetching?: boolean;
  refetch: () => unknown;
}

/** In a view's place: its request failed, never an empty list or a spinner for ever; the button asks again. */
export function RequestFailure({ request }: { request: ViewRequest }) {
  return (
    <Flex direction="column" align="center" gap="6" py="6" data-testid="request-failure">
      <ErrorTitleBlock title={t("error:loadData")}>{t("error:tryAgain")}</ErrorTitleBlock>
      {request.error?.exceptionId ? (
        <Text color="gray.400" fontSize="xl" data-testid="exception-id">
          {request.error.exceptionId}
        </Text>
      ) : null}
      <OutlineButton flexGrow={0} loading={request.isFetching} onClick={() => void request.refetch()}>
        {t("action:tryAgain")}
      </OutlineButton>
    </Flex>
  );
}
