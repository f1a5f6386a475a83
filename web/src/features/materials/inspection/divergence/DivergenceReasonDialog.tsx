import { Box, Text, VStack } from "@chakra-ui/react";
import { useEffect, useRef, useState, type MutableRefObject } from "react";
import { useWatch } from "react-hook-form";
import type { ApiError } from "../../../../api/client";
import { INSPECTION_DIVERGENCE_REASONS } from "../../../../api/choiceLists/documents";
import { useInspectKit } from "../../../../api/inspection/hooks";
import type { KitInspectionDivergenceInput } from "../../../../api/inspection/types";
import { t } from "../../../../app/i18n/t";
import { isEditableTarget } from "../../../../ui/devices/codes/codeRules";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";
import { QuerySelectField } from "../../../../ui/fields/QuerySelectField";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { useFormContext } from "../../../../ui/form/formContext";
import { ResultDialog } from "../../../../ui/form/ResultDialog";
import { TextAreaField } from "../../../../ui/form/TextField";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { DESCRIPTION_MAX, severalKitsDivergenceSchema, singleKitDivergenceSchema } from "./divergenceSchema";
import {
  DIVERGENCE_FIELD_KEYS,
  InspectionDivergenceConverter,
  type DivergenceFormValues,
  type KitDivergenceOption,
  type ReasonOption,
} from "./InspectionDivergenceConverter";

const FOCUS_DELAY_MS = 500;
const PLACEHOLDER = "inspection:reasonProceedingWithInspection";

export interface DivergenceReasonDialogProps {
  kitsId: number[];
  generateFlow?: boolean;
  kitInspectionDivergence?: KitInspectionDivergenceInput;
  kitDivergenceOptions?: KitDivergenceOption[];
  title?: string;
  message?: string;
  open?: boolean;
  onConfirm: () => void;
  onClose: () => void;
}

function ReasonFields({ kitId }: { kitId?: number }) {
  const { form } = useFormContext<DivergenceFormValues>();
  const reasonName = DIVERGENCE_FIELD_KEYS.reason(kitId);
  const reason = useWatch({ control: form.control, name: reasonName }) as ReasonOption | null | undefined;
  return (
    <>
      <QuerySelectField query={INSPECTION_DIVERGENCE_REASONS} name={reasonName} label="reason" placeholder={t(PLACEHOLDER)} />
      {reason?.needsInputDescription ? (
        <TextAreaField name={DIVERGENCE_FIELD_KEYS.description(kitId)} label="description" placeholder={t(PLACEHOLDER)} maxLength={DESCRIPTION_MAX} />
      ) : null}
    </>
  );
}

type DialogBodyProps = Pick<DivergenceReasonDialogProps, "kitDivergenceOptions"> & {
  open: boolean;
  failure?: ApiError;
  submitRef: MutableRefObject<(() => void) | undefined>;
};

/** The form inside the dialog, so that its on-screen keyboard opens inside the dialog too. */
function DivergenceFields({ kitDivergenceOptions, open, failure, submitRef }: DialogBodyProps) {
  const { submitForm } = useFormContext();
  submitRef.current = () => void submitForm();
  const severalKits = !!kitDivergenceOptions?.length;
  const firstField = DIVERGENCE_FIELD_KEYS.reason(severalKits ? kitDivergenceOptions?.[0]?.value : undefined);

  useEffect(() => {
    if (!open) return;
    // A person who has already tapped in the dialog keeps what they opened: focus moved to the
    // reason field would close a reason list they hold open.
    let tapped = false;
    const tap = () => {
      tapped = true;
    };
    document.addEventListener("pointerdown", tap, true);
    const timer = setTimeout(() => {
      // A person (or a scanner) already typing into a description keeps it: moved to the select,
      // the rest of the keys would be lost there, or even pick another reason.
      if (tapped || isEditableTarget(document.activeElement)) return;
      document.querySelector<HTMLElement>(`[data-testid="select-trigger-${firstField}"]`)?.focus();
    }, FOCUS_DELAY_MS);
    return () => {
      clearTimeout(timer);
      document.removeEventListener("pointerdown", tap, true);
    };
  }, [open, firstField]);

  return (
    <>
      <VStack align="stretch" textAlign="left" w="full" maxW="3xl" mx="auto" mt="8" gap="2">
        {severalKits ? (
          kitDivergenceOptions?.map((option) => (
            <Box key={option.value}>
              <Text fontWeight="bold" textTransform="uppercase" truncate>
                {option.label}
              </Text>
              <ReasonFields kitId={option.value} />
            </Box>
          ))
        ) : (
          <ReasonFields />
        )}
      </VStack>
      <ResultDialog isError={!!failure} error={failure} showErrorOnly />
    </>
  );
}

/**
 * Collects the reason (and, where asked, a description) for going on with missing items and
 * records the divergence of each kit; the caller goes on only once every record is accepted.
 */
export function DivergenceReasonDialog({
  kitsId,
  generateFlow = true,
  kitInspectionDivergence,
  kitDivergenceOptions,
  open = true,
  title,
  message,
  onConfirm,
  onClose,
}: DivergenceReasonDialogProps) {
  const submitRef = useRef<() => void>(undefined);
  const inspectKit = useInspectKit();
  const { goToPrevStep } = useStepperContext();
  const [failure, setFailure] = useState<ApiError>();
  // Kits whose record was accepted are not sent again when the operator retries.
  const recorded = useRef(new Set<number>());
  const severalKits = !!kitDivergenceOptions?.length;
  const schema = severalKits ? severalKitsDivergenceSchema(kitsId) : singleKitDivergenceSchema();

  const submit = async (values: DivergenceFormValues) => {
    if (severalKits && !InspectionDivergenceConverter.validateAllReasonsFilledForMultipleKits(kitsId, values)) {
      goToPrevStep();
      return;
    }
    let inputs;
    try {
      inputs = kitsId.map((kitId) => {
        const { reason, description } = InspectionDivergenceConverter.extractReasonAndDescription(kitId, values, severalKits);
        if (!reason) throw new Error(`No reason for kit ${kitId}`);
        return InspectionDivergenceConverter.buildInspectionInput(kitId, reason, description, generateFlow, kitInspectionDivergence, kitDivergenceOptions);
      });
    } catch (error) {
      console.error("Error processing inspections", error);
      throw error;
    }
    setFailure(undefined);
    // Every record is sent at once, in order; the flow goes on only when all were accepted.
    const pending = inputs.filter((input) => !recorded.current.has(input.id));
    const answers = await Promise.allSettled(pending.map((input) => inspectKit.mutateAsync({ input })));
    answers.forEach((answer, index) => answer.status === "fulfilled" && recorded.current.add(pending[index].id));
    const refused = answers.find((answer): answer is PromiseRejectedResult => answer.status === "rejected");
    if (refused) setFailure(refused.reason as ApiError);
    else onConfirm();
  };

  return (
    <ErrorDialog
      open={open}
      title={title ?? t("action:continueWith", { label: `${t("label:divergence")}?` })}
      message={message ?? "common:continueWithDivergenceReason"}
      confirmButtonLabel={t("action:continueAnyway")}
      closeButtonLabel="cancel"
      onConfirm={() => submitRef.current?.()}
      onClose={onClose}
      onCloseFromIcon={onClose}
      data-testid="divergence-reason-dialog"
    >
      <FormProvider formSchema={schema} onSubmit={submit} id="divergence-reason-form">
        <DivergenceFields kitDivergenceOptions={kitDivergenceOptions} open={open} failure={failure} submitRef={submitRef} />
      </FormProvider>
    </ErrorDialog>
  );
}
