import { Box, Button } from "@chakra-ui/react";
import { Cog, RotateCcw } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { USER_PROFILES } from "../../api/users/documents";
import { getTotemConfig, resetTotemConfig, saveTotemConfig } from "../../app/config/totemConfigStore";
import { t } from "../../app/i18n/t";
import { selectTypePlaceholder } from "../../app/i18n/translate";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import { QuerySelectField } from "../fields/QuerySelectField";
import { ErrorDialog, SuccessDialog } from "../dialogs/StatusDialogs";
import { FormProvider } from "../form/FormProvider";
import { useFormContext } from "../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import { TextField } from "../form/TextField";
import { TitleBlock } from "../titles/TitleBlock";
import {
  deviceSettingsSchema,
  presetProfile,
  PROFILE_LIST_VARIABLES,
  type DeviceSettingsValues,
  type LoadedDeviceSettings,
  type ProfileOption,
} from "./deviceSettings";

export interface DeviceSettingsFormProps {
  open: boolean;
  onClose: () => void;
  startValues: LoadedDeviceSettings;
}

function DeviceSettingsFields({ open, onClose, startValues }: DeviceSettingsFormProps) {
  const { form, submitForm } = useFormContext<DeviceSettingsValues>();
  const [listAddress, setListAddress] = useState(startValues.serverAddress);
  const [saved, setSaved] = useState(false);
  const [resetDone, setResetDone] = useState(false);
  const [resetFailed, setResetFailed] = useState(false);
  const options = useRef<ProfileOption[]>([]);
  // Opening puts the focus on the form's box, not its first field: the keyboard waits for a tap,
  // and the body is not scrolled away from its title.
  const start = useRef<HTMLDivElement>(null);

  // Each time the list has loaded: the configuration's profile, else the only option, else none.
  const presetFromConfig = useCallback(async () => {
    const list = options.current;
    if (list.length === 0) {
      form.setValue("profile", null, { shouldDirty: true });
      return;
    }
    const config = await getTotemConfig();
    // A list that was replaced while the configuration was read is no longer the one offered.
    if (options.current !== list) return;
    const chosen = presetProfile(list, config.profile) ?? (list.length === 1 ? list[0] : null);
    form.setValue("profile", chosen, DEFAULT_SET_VALUE_OPTIONS);
  }, [form]);

  const onLoadOptions = useCallback(
    (loaded: ProfileOption[]) => {
      options.current = loaded;
      void presetFromConfig();
    },
    [presetFromConfig],
  );

  const reset = async () => {
    // An unreadable file resets nothing: say so and keep what the form holds.
    if (!(await resetTotemConfig())) {
      setResetFailed(true);
      return;
    }
    setResetDone(true);
    const config = await getTotemConfig();
    for (const key of ["name", "serverAddress", "printServerAddress"] as const) {
      form.setValue(key, typeof config[key] === "string" ? (config[key] as string) : "", DEFAULT_SET_VALUE_OPTIONS);
    }
    await presetFromConfig();
  };

  return (
    <>
      <FullScreenDialog
        open={open && !saved}
        onClose={onClose}
        onConfirm={() => void submitForm().then(() => undefined)}
        confirmButtonLabel="save"
        initialFocusEl={() => start.current}
        data-testid="device-settings"
      >
        <Box w="full" maxW="900px" px="6" ref={start} tabIndex={-1} outline="none" data-testid="device-settings-form">
          <TitleBlock icon={Cog} title={t("common:systemConfigurations")} mb="8">
            {t("common:systemConfigurationsWarning")}
          </TitleBlock>
          <TextField name="name" label="name" placeholder={t("placeholder:name", { entity: "device" })} textTransform="none" />
          <TextField
            name="serverAddress"
            label="serverAddress"
            placeholder={t("placeholder:urlExample")}
            textTransform="lowercase"
            onBlur={() => {
              void form.trigger("serverAddress");
              form.setValue("profile", null, { shouldDirty: true });
              setListAddress(form.getValues("serverAddress") ?? "");
            }}
          />
          <TextField name="printServerAddress" label="printServerAddress" placeholder={t("placeholder:urlExample")} textTransform="lowercase" />
          <QuerySelectField
            // A new address asks for the list anew.
            key={listAddress}
            query={USER_PROFILES}
            params={PROFILE_LIST_VARIABLES}
            serverAddress={listAddress}
            name="profile"
            label="totemProfile"
            placeholder={selectTypePlaceholder("label:article:masc", "label:totemProfile")}
            disabled={!listAddress}
            onLoadOptions={onLoadOptions}
          />
          <Button colorPalette="red" w="full" size="xl" mt="4" onClick={() => void reset()} data-testid="device-settings-reset">
            <RotateCcw /> {t("action:reset", { label: "configurations" })}
          </Button>
        </Box>
      </FullScreenDialog>
      <SuccessDialog open={saved} noCloseButton title="settings:title" message="settings:message" onConfirm={onClose} onClose={onClose} />
      <SuccessDialog
        open={resetDone}
        noCloseButton
        title="resetSettings:title"
        message="resetSettings:message"
        onConfirm={() => setResetDone(false)}
        onClose={() => setResetDone(false)}
      />
      <ErrorDialog
        open={resetFailed}
        message="response:unknownError"
        onConfirm={() => setResetFailed(false)}
        onClose={() => setResetFailed(false)}
        data-testid="device-settings-reset-failed"
      />
      <SavedSignal onSaved={setSaved} />
    </>
  );
}

/** Turns the form's successful submit into the saved state of the dialog. */
function SavedSignal({ onSaved }: { onSaved: (saved: boolean) => void }) {
  const { form } = useFormContext();
  const { isSubmitSuccessful } = form.formState;
  useEffect(() => {
    if (isSubmitSuccessful) onSaved(true);
  }, [isSubmitSuccessful, onSaved]);
  return null;
}

/** The device settings form: stores name, addresses and the profile's code into the stored copy. */
export function DeviceSettingsForm(props: DeviceSettingsFormProps) {
  const save = (values: DeviceSettingsValues) => {
    saveTotemConfig({
      name: values.name,
      serverAddress: values.serverAddress,
      printServerAddress: values.printServerAddress,
      profile: values.profile?.code,
    });
  };
  return (
    <FormProvider<DeviceSettingsValues>
      id="device-settings-form"
      formSchema={deviceSettingsSchema()}
      defaultValues={{ ...props.startValues, profile: null }}
      onSubmit={save}
      mb="0"
    >
      <DeviceSettingsFields {...props} />
    </FormProvider>
  );
}
