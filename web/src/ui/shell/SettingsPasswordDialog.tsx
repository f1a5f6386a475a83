import { Box, Input } from "@chakra-ui/react";
import { LockKeyhole } from "lucide-react";
import { useState } from "react";
import { t } from "../../app/i18n/t";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import { FIELD_INPUT_STYLE, FieldFrame } from "../form/FormField";
import { TEXT_INPUT_SIZE } from "../form/TextField";
import { KeyboardPanel } from "../keyboard/KeyboardPanel";
import { useInputKeyboard } from "../keyboard/useInputKeyboard";
import { TitleBlock } from "../titles/TitleBlock";
import { passwordMatches } from "./deviceSettings";

export interface SettingsPasswordDialogProps {
  open: boolean;
  hash: string;
  onGranted: () => void;
  onClose: () => void;
}

/** Asks for the settings password; the typed text lives only in this dialog and is dropped on close. */
export function SettingsPasswordDialog({ open, hash, onGranted, onClose }: SettingsPasswordDialogProps) {
  const [password, setPassword] = useState("");
  const [error, setError] = useState<string>();
  const passwordKeyboard = useInputKeyboard<HTMLInputElement>();
  const close = () => {
    setPassword("");
    setError(undefined);
    onClose();
  };
  const check = async () => {
    if (password === "") {
      setError(t("validation:passwordRequired"));
      return;
    }
    const ok = await passwordMatches(password, hash);
    setPassword("");
    if (!ok) {
      setError(t("response:invalidCredentials"));
      return;
    }
    setError(undefined);
    onGranted();
  };
  return (
    <FullScreenDialog open={open} onClose={close} onConfirm={() => void check()} confirmButtonLabel="confirm" data-testid="settings-password">
      <Box w="full" maxW="700px" px="6" data-testid="settings-password-dialog">
        <TitleBlock icon={LockKeyhole} title={t("common:systemConfigurations")} mb="8">
          {t("common:systemConfigurationsWarning")}
        </TitleBlock>
        <form
          onSubmit={(event) => {
            event.preventDefault();
            void check();
          }}
        >
          {/* The kit's frame keeps room for the error under the input, which the keyboard's opening scrolls into sight with it. */}
          <FieldFrame label="password" required={false} inError={!!error} message={error}>
            <Input
              {...FIELD_INPUT_STYLE}
              {...TEXT_INPUT_SIZE}
              type="password"
              autoComplete="off"
              name="settings-password"
              placeholder={t("placeholder:insertPassword")}
              value={password}
              onChange={(event) => setPassword(event.target.value)}
              {...passwordKeyboard.inputProps}
            />
          </FieldFrame>
        </form>
        <KeyboardPanel keyboard={passwordKeyboard.keyboard} onEnter={passwordKeyboard.onEnter} />
      </Box>
    </FullScreenDialog>
  );
}
