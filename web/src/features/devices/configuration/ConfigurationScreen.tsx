import { useState } from "react";
import { useSessionContext } from "../../../app/session/sessionContext";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { FormProvider } from "../../../ui/form/FormProvider";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { TabbedPage } from "../../../ui/tabs/TabbedPage";
import { CalibrationTab, CameraTab, GeneralTab } from "./ConfigurationTabs";
import { useConfigurationForm } from "./useConfigurationForm";

function ConfigurationTabs() {
  const [saved, setSaved] = useState(false);
  const { goToHome } = useAppNavigation();
  const config = useConfigurationForm(() => setSaved(true));
  return (
    <>
      <TabbedPage
        defaultValue="general"
        onSubmit={config.handleSubmit}
        tabs={[
          { value: "general", content: <GeneralTab /> },
          {
            value: "camera",
            content: (
              <CameraTab
                camerasQty={config.camerasQty}
                cameraLogin={config.cameraLogin}
                cameraSensor={config.cameraSensor}
                deviceCount={config.cameraDevices.length}
                onSwap={config.invertCameraDevices}
              />
            ),
          },
          { value: "calibration", content: <CalibrationTab hasSensor={!!config.currentTotemType?.hasSensor} /> },
        ]}
      />
      <SuccessDialog
        open={saved}
        noCloseButton
        noBackIcon
        title="success:settings:title"
        message="success:settings:message"
        onConfirm={goToHome}
        onClose={goToHome}
        onCloseFromIcon={goToHome}
      />
    </>
  );
}

/** The kiosk's settings; the only change it makes is which camera serves sign-in and photographs. */
export function ConfigurationScreen() {
  const { totemConfig, currentProfile } = useSessionContext();
  if (!totemConfig) return <LoadingSpinner full />;
  return (
    <FormProvider id="configuration-form" defaultValues={{ ...totemConfig, totemProfile: currentProfile?.name ?? "" }}>
      <ConfigurationTabs />
    </FormProvider>
  );
}
