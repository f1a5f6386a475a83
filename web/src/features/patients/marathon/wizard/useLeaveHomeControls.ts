import { useEffect } from "react";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";

/** After the conference both controls lead home ("Sair", "Concluir"), over a green wizard. */
export function useLeaveHomeControls() {
  const { navigate } = useAppNavigation();
  const { setPrevLabel, setNextLabel, setIsPrevButtonDisabled, setHandlePrevAction, setHandleNextAction, setStepperColor } = useStepperContext();
  useEffect(() => {
    const goHome = () => navigate("/home", true);
    setPrevLabel("leave");
    setNextLabel("complete");
    setIsPrevButtonDisabled(false);
    setHandlePrevAction(goHome);
    setHandleNextAction(goHome);
    setStepperColor("green");
  }, [navigate, setPrevLabel, setNextLabel, setIsPrevButtonDisabled, setHandlePrevAction, setHandleNextAction, setStepperColor]);
}
