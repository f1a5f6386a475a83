import { useFormContext } from "../../../ui/form/formContext";
import type { KitFormValues } from "../registration/forms/formValues";
import { finishedKitItems, meetsKitMinimum } from "../registration/kit-items/kitItemRules";
import { KitItemsCountCaption } from "../registration/kit-items/KitItemsCountCaption";

/** Whether the kit being edited meets its minimum of items, and the count caption to show while it does not. */
export function useKitMinimum() {
  const { form } = useFormContext<KitFormValues>();
  const finished = finishedKitItems(form.watch("kitItems"));
  const canProceed = meetsKitMinimum(finished);
  return { canProceed, caption: canProceed ? undefined : <KitItemsCountCaption count={finished.length} canProceed={canProceed} /> };
}
