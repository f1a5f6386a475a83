import { t } from "../../app/i18n/setup";

/** Shown for every path no route declares. */
export function NotFoundPage() {
  return (
    <div data-testid="not-found-page">
      <p>{t("error:pageNotFound")}</p>
    </div>
  );
}
