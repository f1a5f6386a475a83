import { Flex } from "@chakra-ui/react";
import { useCallback } from "react";
import { useCreateKit } from "../../../../api/kits/hooks";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { KitDetailsCard } from "../../../../ui/cards/KitDetailsCard";
import { useFormContext } from "../../../../ui/form/formContext";
import { ResultDialog } from "../../../../ui/form/ResultDialog";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import type { KitFormValues } from "../forms/formValues";
import { KitConverter } from "../forms/KitConverter";
import { KitItemCards } from "../kit-items/KitItemCards";
import { useReviewFooter } from "../steps/useReviewFooter";
import { creationTexts } from "../creationTexts";

/** The kit as it will be created, with its items, and its creation. */
export function KitReviewStep() {
  const { form } = useFormContext<KitFormValues>();
  const { refreshPage } = useAppNavigation();
  const creation = useCreateKit();
  const { mutate } = creation;
  const send = useCallback(() => mutate({ input: KitConverter.toApiFormat(form.getValues()) }), [form, mutate]);
  useReviewFooter(send, { isError: creation.isError });

  const values = form.getValues();
  const kitItems = values.kitItems ?? [];
  return (
    <Flex direction="column" align="center" gap="8" w="full" px={{ base: 8, lg: 16 }} data-testid="kit-review">
      {creation.isPending ? (
        <LoadingSpinner full h="full" />
      ) : (
        <>
          <TitleBlock title={t("common:checkKitData")}>
            <TransText i18nKey="common:kitConfirmationMessage" values={{ name: (values.name ?? "").toUpperCase() }} />
          </TitleBlock>
          <KitDetailsCard
            kit={values}
            kitItems={kitItems}
            medicalSpecialties={(values.medicalSpecialties ?? []).map((option) => option.label)}
            sterilizationType={values.sterilizationType?.label}
            arsenalType={values.arsenalType?.label}
          />
          <KitItemCards items={kitItems} />
        </>
      )}
      <ResultDialog
        isSuccess={creation.isSuccess}
        isError={creation.isError}
        error={creation.error}
        onSubmit={send}
        {...creationTexts("kit")}
        confirmButtonLabel={t("action:addNew", { label: "kit" })}
        onConfirm={refreshPage}
      />
    </Flex>
  );
}
