import { useEffect } from "react";
import { t } from "../../../../app/i18n/t";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";

/** The final step's footer: "Concluir Cadastro" sends; a failed creation paints the wizard red until a retry. */
export function useReviewFooter(send: () => void, { isError, disableBack = false }: { isError: boolean; disableBack?: boolean }) {
  const { setNextLabel, setHandleNextAction, setIsPrevButtonDisabled, setHasError } = useStepperContext();
  useEffect(() => {
    setNextLabel(t("action:complete", { label: "registration" }));
    setHandleNextAction(send);
    if (disableBack) setIsPrevButtonDisabled(true);
  }, [send, disableBack, setNextLabel, setHandleNextAction, setIsPrevButtonDisabled]);
  useEffect(() => setHasError(isError), [isError, setHasError]);
}
