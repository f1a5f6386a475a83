import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { useStepperContext } from "../../../ui/wizard/stepperContext";

const reload = () => window.location.reload();

/** A kit or external material inspected: green, then on to its label (full) or a new inspection (light). */
export function InspectionResultStep({ isLight = false }: { isLight?: boolean }) {
  const { setStepperColor, setNextLabel, setHandleNextAction } = useStepperContext();

  useEffect(() => {
    setStepperColor("green");
    if (isLight) {
      setNextLabel("newInspection");
      setHandleNextAction(reload);
    } else setNextLabel(t("action:print", { label: t("common:qrCode") }));
  }, [isLight, setStepperColor, setNextLabel, setHandleNextAction]);

  return <div data-testid="inspection-result" />;
}
