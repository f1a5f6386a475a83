import { Flex } from "@chakra-ui/react";
import { useCallback } from "react";
import { useCreateItem } from "../../../../api/items/hooks";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { useFormContext } from "../../../../ui/form/formContext";
import { ResultDialog } from "../../../../ui/form/ResultDialog";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import type { ItemFormValues } from "../forms/formValues";
import { ItemConverter } from "../forms/ItemConverter";
import { useReviewFooter } from "../steps/useReviewFooter";
import { creationTexts } from "../creationTexts";

/** The item as it will be created, and its creation. */
export function ItemReviewStep() {
  const { form } = useFormContext<ItemFormValues>();
  const { refreshPage } = useAppNavigation();
  const creation = useCreateItem();
  const { mutate } = creation;
  const send = useCallback(() => {
    void ItemConverter.toApiFormat(form.getValues()).then((input) => mutate({ input }));
  }, [form, mutate]);
  useReviewFooter(send, { isError: creation.isError, disableBack: true });

  const values = form.getValues();
  const name = (values.name ?? "").toUpperCase();
  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="item-review">
      {creation.isPending ? (
        <LoadingSpinner full />
      ) : (
        <>
          <TitleBlock title={t("common:checkItemData")}>
            <TransText i18nKey="common:itemConfirmationMessage" values={{ name, itemType: (values.itemType?.label ?? "").toUpperCase() }} />
          </TitleBlock>
          <ImageCard image={values.photo} title={name} previewItems={{ name, photo: values.photo }} />
        </>
      )}
      <ResultDialog
        isSuccess={creation.isSuccess}
        isError={creation.isError}
        error={creation.error}
        onSubmit={send}
        {...creationTexts("item")}
        confirmButtonLabel={t("action:addNew", { label: "item" })}
        onConfirm={refreshPage}
      />
    </Flex>
  );
}
