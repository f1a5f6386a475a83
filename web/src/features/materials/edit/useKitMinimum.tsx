import { useMemo } from "react";
import { useFormContext } from "../../../ui/form/formContext";
import type { KitFormValues } from "../registration/forms/formValues";
import { finishedKitItems, meetsKitMinimum } from "../registration/kit-items/kitItemRules";
import { KitItemsCountCaption } from "../registration/kit-items/KitItemsCountCaption";

/** Whether the kit being edited meets its minimum of items, and the count caption to show while it does not. */
export function useKitMinimum() {
  const { form } = useFormContext<KitFormValues>();
  const finished = finishedKitItems(form.watch("kitItems"));
  const canProceed = meetsKitMinimum(finished);
  const count = finished.length;
  // The tab hands the caption to the footer it re-renders with: a new one each render would set it again without end.
  const caption = useMemo(() => (canProceed ? undefined : <KitItemsCountCaption count={count} canProceed={canProceed} />), [count, canProceed]);
  return { canProceed, caption };
}
