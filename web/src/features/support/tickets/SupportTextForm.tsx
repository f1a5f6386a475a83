import { Flex } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { string } from "yup";
import { t } from "../../../app/i18n/t";
import { FinishButton } from "../../../ui/form/FinishButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { schemaWithLabels } from "../../../ui/form/schemaHelpers";
import { TextAreaField, TextField } from "../../../ui/form/TextField";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

export const SUBJECT_MAX = 50;
export const DESCRIPTION_MAX = 140;

export interface SupportTextValues {
  subject: string;
  description: string;
}

export const supportTextSchema = () =>
  schemaWithLabels({
    subject: string().required().max(SUBJECT_MAX),
    description: string().required().max(DESCRIPTION_MAX),
  });

/**
 * The form element's place in the page: it fills the room under the header and no more (a
 * flex item's least height is its content's, which pushed the footer out of the window).
 */
export const SUPPORT_FORM_FRAME = { display: "flex", flexDirection: "column", flex: "1", minH: "0", mb: "0" } as const;

/** The body of the new-ticket and new-suggestion forms: subject, description, extras, footer. */
export function SupportTextForm({ title, busy, leaveDisabled, children }: { title: string; busy: boolean; leaveDisabled?: boolean; children?: ReactNode }) {
  const { goBack } = useAppNavigation();
  return (
    <Flex direction="column" flex="1" minH="0">
      <PageHeader title={t(title)} />
      <Flex direction="column" flex="1" minH="0" overflowY="auto" gap="4" px={{ base: 6, xl: 16 }} py="4">
        <TextField name="subject" label="subject" placeholder={t("label:subject")} maxLength={SUBJECT_MAX} />
        <TextAreaField name="description" label="description" placeholder={t("label:description")} maxLength={DESCRIPTION_MAX} />
        {children}
      </Flex>
      <FooterBar justify="space-between" px={{ base: 6, xl: 16 }}>
        <OutlineButton onClick={goBack} disabled={leaveDisabled} data-testid="support-form-leave">
          {t("action:leave")}
        </OutlineButton>
        <FinishButton loading={busy} data-testid="support-form-save">
          {t("action:save")}
        </FinishButton>
      </FooterBar>
    </Flex>
  );
}
