import { useCreateManualLabels } from "../../../api/manualLabels/hooks";
import type { ManualLabelItemInput } from "../../../api/manualLabels/types";
import { t } from "../../../app/i18n/t";
import { useFormContext } from "../../../ui/form/formContext";
import { isRefusal, MANUAL_LABEL_FIELDS, typedEntry, type ManualLabelFormValues } from "./manualLabelForm";

/** The register step's state: the entries collected, the one being typed, and the request. */
export function useManualLabelItems() {
  const { form } = useFormContext<ManualLabelFormValues>();
  const request = useCreateManualLabels();
  const items = (form.watch(MANUAL_LABEL_FIELDS.ITEMS) ?? []) as ManualLabelItemInput[];
  const currentName = form.watch(MANUAL_LABEL_FIELDS.NAME) ?? "";
  const currentObservation = form.watch(MANUAL_LABEL_FIELDS.OBSERVATION) ?? "";

  const emptyTypedFields = () => {
    form.setValue(MANUAL_LABEL_FIELDS.NAME, "");
    form.setValue(MANUAL_LABEL_FIELDS.OBSERVATION, "");
    form.clearErrors([MANUAL_LABEL_FIELDS.NAME, MANUAL_LABEL_FIELDS.OBSERVATION]);
  };

  const handleAddMore = () => {
    const entry = typedEntry(form.getValues(MANUAL_LABEL_FIELDS.NAME), form.getValues(MANUAL_LABEL_FIELDS.OBSERVATION));
    if (isRefusal(entry)) {
      form.setError(entry.field, { type: "manual", message: t(entry.messageKey) });
      return;
    }
    form.setValue(MANUAL_LABEL_FIELDS.ITEMS, [...(form.getValues(MANUAL_LABEL_FIELDS.ITEMS) ?? []), entry]);
    emptyTypedFields();
  };

  const handleRemoveItem = (position: number) => {
    form.setValue(
      MANUAL_LABEL_FIELDS.ITEMS,
      (form.getValues(MANUAL_LABEL_FIELDS.ITEMS) ?? []).filter((_entry, index) => index !== position),
    );
    emptyTypedFields();
  };

  return {
    items,
    currentName,
    currentObservation,
    canAdvance: currentName.trim() !== "" || items.length > 0,
    isPending: request.isPending,
    request,
    handleAddMore,
    handleRemoveItem,
  };
}
